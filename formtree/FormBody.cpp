#include "FormBody.h"

#include "FailureAtItem.h"
#include "ItemRules.h"
#include "OwnerStack.h"

#include "CheckedInt.h"
#include "ItemReader.h"
#include "NoneMark.h"

#include <QCoreApplication>
#include <vector>

namespace {

class FormBody {
public:
    FormBody(const FormHeaderRow& form, const InsertRowAt& insert)
        : m_insert(insert), m_owners(OwnerStack::Entry{form.row.OBJNAME, NoneMark}) {
        m_open.push_back({form.row.OBJTYPE, form.row.OBJNAME, form.beginLine});
    }

    // False once the item ended the form's description.
    bool take(const FormItem& item);
    // Throws unless every block that began has ended.
    void requireClosed(const ItemReader& reader) const;

private:
    // An object whose Begin has been read and its End not yet.
    struct OpenBlock {
        QString type;
        QString name;
        int64_t beginLine;
    };

    void beginObject(const QString& item, int64_t line);
    void endObject();
    void takeProperty(const QString& item);
    void insertPending();

    const InsertRowAt& m_insert;
    // The item being taken, where an insert happens.
    const QString* m_item = nullptr;
    OwnerStack m_owners;
    // The pending object's values; an empty index stands for none read.
    ObjectRow m_values;
    bool m_pending = false;
    // Where in m_owners the owner of the next object to be stored is.
    int32_t m_level = 0;
    std::vector<OpenBlock> m_open;
};

bool FormBody::take(const FormItem& item) {
    m_item = item.text;
    switch (item.part) {
    case FormPart::Begin:
        beginObject(item.item(), item.line);
        break;
    case FormPart::End:
        endObject();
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
    if (m_open.empty())
        return;
    const OpenBlock& block = m_open.back();
    throw Failure(
        Failure::InputPastEnd,
        QCoreApplication::translate("fenwold-import",
                                    "ファイルにこれ以上データがありません: %1 の %2 行目の Begin %3 %4 に対応する End "
                                    "がありません。ファイルが途中で切れていないか確認してください")
            .arg(reader.fileName(), QString::number(block.beginLine), block.type, block.name));
}

void FormBody::beginObject(const QString& item, int64_t line) {
    if (m_pending)
        insertPending();
    BeginNames names = BeginRule(item);
    // The insert would fail the same way at the object's End; its own Begin is the place to name.
    m_owners.at(m_level);
    m_open.push_back({names.type, names.name, line});
    m_pending = true;
    m_values.OBJTYPE = std::move(names.type);
    m_values.OBJNAME = std::move(names.name);
}

void FormBody::endObject() {
    if (m_pending)
        insertPending();
    else if (m_level < 0)
        throw Failure(Failure::SubscriptOutOfRange,
                      QCoreApplication::translate(
                          "fenwold-import", "インデックスが有効範囲にありません (End に対応する Begin がありません)"));
    m_pending = false;
    --m_level;
    if (!m_open.empty())
        m_open.pop_back();
}

void FormBody::takeProperty(const QString& item) {
    const QStringView keyword = itemKeyword(item);
    if (keyword == u"Height")
        m_values.OBJHEIGHT = NumberRule(item);
    else if (keyword == u"Left")
        m_values.OBJLEFT = NumberRule(item);
    else if (keyword == u"Top")
        m_values.OBJTOP = NumberRule(item);
    else if (keyword == u"Width")
        m_values.OBJWIDTH = NumberRule(item);
    else if (keyword == u"Caption")
        m_values.OBJCAPTION = CaptionRule(item);
    else if (keyword == u"Index")
        m_values.OBJINDEX = QString::number(NumberRule(item));
}

void FormBody::insertPending() {
    const OwnerStack::Entry& owner = m_owners.at(m_level);
    const std::optional<int32_t> level = checkedAdd(m_level, 1);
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
    m_owners.place(*level, OwnerStack::Entry{row.OBJNAME, row.OBJINDEX});
    m_level = *level;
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
