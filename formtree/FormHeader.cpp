#include "FormHeader.h"

#include "FailureAtItem.h"
#include "ItemRules.h"

#include "ItemReader.h"
#include "NoneMark.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// The fields of the client area, in the order of ClientKeywords.
constexpr int32_t ObjectRow::*ClientFields[] = {&ObjectRow::OBJHEIGHT, &ObjectRow::OBJLEFT, &ObjectRow::OBJTOP,
                                                &ObjectRow::OBJWIDTH};
static_assert(std::size(ClientFields) == std::size(ClientKeywords));

class FormHeader {
public:
    void take(const FormItem& item);
    QStringList missing() const;
    const ObjectRow& row() const { return m_row; }

private:
    void takeProperty(const QString& item);

    ObjectRow m_row{QString(), NoneMark, 0, QString(), NoneMark, NoneMark, QString(), 0, 0, 0, 0};
    std::array<bool, std::size(ClientKeywords)> m_read{};
};

void FormHeader::take(const FormItem& item) {
    if (item.part == FormPart::Begin) {
        BeginNames names = BeginRule(item.item());
        m_row.OBJTYPE = std::move(names.type);
        m_row.OBJNAME = std::move(names.name);
    } else if (item.part == FormPart::Property || item.part == FormPart::End) {
        takeProperty(item.item());
    }
}

void FormHeader::takeProperty(const QString& item) {
    const QStringView keyword = itemKeyword(item);
    if (keyword == u"Caption") {
        m_row.OBJCAPTION = CaptionRule(item);
        return;
    }
    if (const int client = clientKeywordIndex(keyword); client >= 0) {
        m_row.*ClientFields[client] = NumberRule(item);
        m_read[size_t(client)] = true;
    }
}

QStringList FormHeader::missing() const {
    QStringList names;
    if (m_row.OBJNAME.isEmpty())
        names.append(QStringLiteral("Begin"));
    for (size_t i = 0; i < std::size(ClientKeywords); ++i)
        if (!m_read[i])
            names.append(ClientKeywords[i].toString());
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

FormHeaderRow ReadFormHeader(FormFileReader& file, const InsertRowAt& insert, const SeeItem* see) {
    const ItemReader& reader = file.items();
    FormHeader header;
    bool started = false;
    int64_t beginLine = 0;
    for (;;) {
        const FormItem* item = file.next();
        if (!item)
            throw Failure(Failure::InputPastEnd,
                          QCoreApplication::translate(
                              "fenwold-import",
                              "ファイルにこれ以上データがありません (フォームのヘッダーに %1 がありません): %2 %3 "
                              "行目。ファイルが途中で切れていないか確認してください")
                              .arg(header.missing().join(QStringLiteral(", ")), reader.fileName(),
                                   QString::number(std::max<int64_t>(reader.itemLine(), 1))));
        if (see)
            (*see)(*item);
        const QString& text = item->item();
        if (!started && !text.isEmpty()) {
            checkFileStart(reader, text);
            started = true;
        }
        const bool complete = atItem(reader, text, [&] {
            header.take(*item);
            if (item->part == FormPart::Begin)
                beginLine = item->line;
            if (!item->completesHeader)
                return false;
            insert(header.row(), text);
            return true;
        });
        if (complete)
            return {header.row(), beginLine};
    }
}
