#include "FormHeader.h"

#include "FailureAtItem.h"
#include "ItemRules.h"
#include "PropertyBlocks.h"

#include "ItemReader.h"
#include "NoneMark.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// The client area of the form, all four of which the header must hold.
struct ClientValue {
    QStringView keyword;
    int32_t ObjectRow::*field;
};
constexpr ClientValue ClientValues[] = {{u"ClientHeight", &ObjectRow::OBJHEIGHT},
                                        {u"ClientLeft", &ObjectRow::OBJLEFT},
                                        {u"ClientTop", &ObjectRow::OBJTOP},
                                        {u"ClientWidth", &ObjectRow::OBJWIDTH}};

class FormHeader {
public:
    // True once the item completed the header.
    bool take(const QString& item);
    QStringList missing() const;
    const ObjectRow& row() const { return m_row; }
    // True when the last item taken was the form's Begin item.
    bool tookBegin() const { return m_tookBegin; }

private:
    void takeProperty(const QString& item);

    ObjectRow m_row{QString(), NoneMark, 0, QString(), NoneMark, NoneMark, QString(), 0, 0, 0, 0};
    PropertyBlocks m_blocks;
    std::array<bool, std::size(ClientValues)> m_read{};
    bool m_tookBegin = false;
};

bool FormHeader::take(const QString& item) {
    m_tookBegin = false;
    if (!m_blocks.take(item)) {
        if (isBeginItem(item)) {
            m_tookBegin = true;
            BeginNames names = BeginRule(item);
            m_row.OBJTYPE = std::move(names.type);
            m_row.OBJNAME = std::move(names.name);
        } else {
            takeProperty(item);
        }
    }
    return !m_row.OBJNAME.isEmpty() && std::ranges::all_of(m_read, [](bool read) { return read; });
}

void FormHeader::takeProperty(const QString& item) {
    const QStringView keyword = itemKeyword(item);
    if (keyword == u"Caption") {
        m_row.OBJCAPTION = CaptionRule(item);
        return;
    }
    for (size_t i = 0; i < std::size(ClientValues); ++i) {
        if (keyword == ClientValues[i].keyword) {
            m_row.*ClientValues[i].field = NumberRule(item);
            m_read[i] = true;
        }
    }
}

QStringList FormHeader::missing() const {
    QStringList names;
    if (m_row.OBJNAME.isEmpty())
        names.append(QStringLiteral("Begin"));
    for (size_t i = 0; i < std::size(ClientValues); ++i)
        if (!m_read[i])
            names.append(ClientValues[i].keyword.toString());
    return names;
}

} // namespace

namespace {

// Checks the first item that is not empty.
void checkFileStart(const ItemReader& reader, QStringView item) {
    if (isFormFileStart(item))
        return;
    if (isProjectFileStart(item) || reader.fileName().endsWith(QStringLiteral(".vbp"), Qt::CaseInsensitive))
        throw Failure(Failure::InvalidFileFormat,
                      QCoreApplication::translate(
                          "fenwold-import",
                          "ファイル形式が不正です: %1 は VB のプロジェクトファイルで、フォームファイル (.frm) "
                          "ではありません。プロジェクトのフォームは「プロジェクトのオープン（フォームの検索）」"
                          "か fenwold-cli forms で一覧し、そこからフォームを選んでください")
                          .arg(reader.fileName()));
    throw Failure(Failure::InvalidFileFormat,
                  QCoreApplication::translate(
                      "fenwold-import",
                      "ファイル形式が不正です: %1 は VB のフォームファイル (.frm) ではありません (VERSION "
                      "または Begin VB.Form で始まっていません)。VB で保存したフォームファイルを選んでください")
                      .arg(reader.fileName()));
}

} // namespace

FormHeaderRow ReadFormHeader(ItemReader& reader, const InsertRowAt& insert, const SeeItem* see) {
    FormHeader header;
    bool started = false;
    int64_t beginLine = 0;
    for (;;) {
        if (reader.AtEnd())
            throw Failure(Failure::InputPastEnd,
                          QCoreApplication::translate(
                              "fenwold-import",
                              "ファイルにこれ以上データがありません (フォームのヘッダーに %1 がありません): %2 %3 "
                              "行目。ファイルが途中で切れていないか確認してください")
                              .arg(header.missing().join(QStringLiteral(", ")), reader.fileName(),
                                   QString::number(std::max<int64_t>(reader.itemLine(), 1))));
        const QString item = reader.ReadItem();
        if (see)
            (*see)(item);
        if (!started && !item.isEmpty()) {
            checkFileStart(reader, item);
            started = true;
        }
        const bool complete = atItem(reader, item, [&] {
            const bool done = header.take(item);
            if (header.tookBegin())
                beginLine = reader.itemLine();
            if (!done)
                return false;
            insert(header.row(), item);
            return true;
        });
        if (complete)
            return {header.row(), beginLine};
    }
}
