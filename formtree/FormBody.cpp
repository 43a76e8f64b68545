#include "FormBody.h"

#include "FailureAtItem.h"
#include "ItemRules.h"

#include "CheckedInt.h"
#include "ItemReader.h"
#include "NoneMark.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Most items are properties the import does not keep; their length alone tells them apart, without a
// search for the end of each word compared.
template <size_t N> bool isKeyword(QStringView keyword, const char16_t (&word)[N]) {
    return keyword.size() == qsizetype(N - 1) && std::equal(word, word + N - 1, keyword.utf16());
}

class FormBody {
public:
    FormBody(const FormHeaderRow& form, const InsertRowAt& insert) : m_insert(insert) {
        m_stored.push_back({form.row.OBJNAME, NoneMark, form.row.OBJTYPE, 0, form.beginLine});
    }

    // False once the item ended the form's description.
    bool take(const FormItem& item);
    // Throws unless every block that began has ended.
    void requireClosed(const ItemReader& reader) const;

private:
    // An object stored and not yet ended: what a row inside it stores of it, and what a file cut inside it names.
    struct Stored {
        QString name;
        QString index;
        QString type;
        int32_t level;
        int64_t beginLine;
    };

    void beginObject(const FormItem& item);
    void endObject(const FormItem& item);
    void takeProperty(const QString& item);
    void insertPending();

    const InsertRowAt& m_insert;
    // The item being taken, where an insert happens.
    const QString* m_item = nullptr;
    // The objects the reader has open, the form first, but the pending one. The reader tells which object a Begin
    // stands in and which an End ends; the import stores an object when that is known, at its own End or at the
    // Begin of its first child, and the rows inside it need its name, index and level by then.
    std::vector<Stored> m_stored;
    // The pending object's values; an empty index stands for none read.
    ObjectRow m_values;
    bool m_pending = false;
    int64_t m_pendingLine = 0;
};

bool FormBody::take(const FormItem& item) {
    m_item = item.text;
    switch (item.part) {
    case FormPart::Begin:
        beginObject(item);
        break;
    case FormPart::End:
        endObject(item);
        break;
    case FormPart::Property:
        takeProperty(item.item());
        break;
    case FormPart::DescriptionEnd:
        return false;
    case FormPart::BlockBegin:
    case FormPart::BlockEnd:
    case FormPart::BlockItem:
        break;
    }
    return true;
}

void FormBody::requireClosed(const ItemReader& reader) const {
    if (!m_pending && m_stored.empty())
        return;
    const auto [type, name, beginLine] =
        m_pending ? std::tie(m_values.OBJTYPE, m_values.OBJNAME, m_pendingLine)
                  : std::tie(m_stored.back().type, m_stored.back().name, m_stored.back().beginLine);
    throw Failure(
        Failure::InputPastEnd,
        QCoreApplication::translate("fenwold-import",
                                    "ファイルにこれ以上データがありません: %1 の %2 行目の Begin %3 %4 に対応する End "
                                    "がありません。ファイルが途中で切れていないか確認してください")
            .arg(reader.fileName(), QString::number(beginLine), type, name));
}

void FormBody::beginObject(const FormItem& item) {
    if (m_pending)
        insertPending();
    BeginNames names = BeginRule(item.item());
    // After the form's End nothing is open to hold it; its own Begin is the place to name.
    if (item.owner == FormItem::NoObject)
        throw Failure(
            Failure::SubscriptOutOfRange,
            QCoreApplication::translate("fenwold-import",
                                        "インデックスが有効範囲にありません (所有者となるオブジェクトがありません)"));
    m_pending = true;
    m_pendingLine = item.line;
    m_values.OBJTYPE = std::move(names.type);
    m_values.OBJNAME = std::move(names.name);
}

void FormBody::endObject(const FormItem& item) {
    if (item.object == FormItem::NoObject)
        throw Failure(Failure::SubscriptOutOfRange,
                      QCoreApplication::translate(
                          "fenwold-import", "インデックスが有効範囲にありません (End に対応する Begin がありません)"));
    if (m_pending)
        insertPending();
    // The reader ends the innermost object it has open, which is stored by now.
    m_stored.pop_back();
}

void FormBody::takeProperty(const QString& item) {
    const QStringView keyword = itemKeyword(item);
    if (isKeyword(keyword, u"Height"))
        m_values.OBJHEIGHT = NumberRule(item);
    else if (isKeyword(keyword, u"Left"))
        m_values.OBJLEFT = NumberRule(item);
    else if (isKeyword(keyword, u"Top"))
        m_values.OBJTOP = NumberRule(item);
    else if (isKeyword(keyword, u"Width"))
        m_values.OBJWIDTH = NumberRule(item);
    else if (isKeyword(keyword, u"Caption"))
        m_values.OBJCAPTION = CaptionRule(item);
    else if (isKeyword(keyword, u"Index"))
        m_values.OBJINDEX = QString::number(NumberRule(item));
}

void FormBody::insertPending() {
    // The innermost object stored and open is the one the reader named as the pending object's owner.
    const Stored& owner = m_stored.back();
    const std::optional<int32_t> level = checkedAdd(owner.level, 1);
    if (!level)
        throw Failure(Failure::Overflow,
                      QCoreApplication::translate("fenwold-import", "オーバーフローしました (入れ子が深すぎます)"));
    ObjectRow row = std::move(m_values);
    m_values = ObjectRow();
    if (row.OBJINDEX.isEmpty())
        row.OBJINDEX = NoneMark;
    if (row.OBJCAPTION.isEmpty())
        row.OBJCAPTION = NoneMark;
    row.OBJLEVEL = *level;
    row.OWNEROBJ = owner.name;
    row.OWNERINDEX = owner.index;
    m_insert(row, *m_item);
    m_stored.push_back({row.OBJNAME, row.OBJINDEX, row.OBJTYPE, *level, m_pendingLine});
    m_pending = false;
}

} // namespace

void ReadFormBody(FormFileReader& file, const FormHeaderRow& form, const InsertRowAt& insert, const SeeItem* see) {
    FormBody body(form, insert);
    while (const FormItem* item = file.next()) {
        if (see)
            (*see)(*item);
        if (!atItem(file.items(), item->item(), [&] { return body.take(*item); }))
            break;
    }
    body.requireClosed(file.items());
}
