#include "FormBody.h"

#include "FailureAtItem.h"
#include "ItemRules.h"
#include "OwnerStack.h"
#include "PropertyBlocks.h"

#include "CheckedInt.h"
#include "ItemReader.h"
#include "NoneMark.h"

namespace {

class FormBody {
public:
    FormBody(const ObjectRow& form, const InsertRow& insert)
        : m_insert(insert), m_owners(OwnerStack::Entry{form.OBJNAME, NoneMark}) {}

    // False once the item ended the form's description.
    bool take(const QString& item);

private:
    void beginObject(const QString& item);
    void endObject();
    void takeProperty(const QString& item);
    void insertPending();

    const InsertRow& m_insert;
    OwnerStack m_owners;
    PropertyBlocks m_blocks;
    // The pending object's values; an empty index stands for none read.
    ObjectRow m_values;
    bool m_pending = false;
    // Where in m_owners the owner of the next object to be stored is.
    int32_t m_level = 0;
};

bool FormBody::take(const QString& item) {
    if (!m_blocks.take(item)) {
        if (isBeginItem(item))
            beginObject(item);
        else if (isEndItem(item))
            endObject();
        else
            takeProperty(item);
    }
    return !isAttributeItem(item);
}

void FormBody::beginObject(const QString& item) {
    if (m_pending)
        insertPending();
    BeginNames names = BeginRule(item);
    // The insert would fail the same way at the object's End; its own Begin is the place to name.
    m_owners.at(m_level);
    m_pending = true;
    m_values.OBJTYPE = std::move(names.type);
    m_values.OBJNAME = std::move(names.name);
}

void FormBody::endObject() {
    if (m_pending)
        insertPending();
    else if (m_level < 0)
        throw Failure(Failure::SubscriptOutOfRange,
                      QStringLiteral("インデックスが有効範囲にありません (End に対応する Begin がありません)"));
    m_pending = false;
    --m_level;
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
        throw Failure(Failure::Overflow, QStringLiteral("オーバーフローしました (入れ子が深すぎます)"));
    ObjectRow row = std::move(m_values);
    m_values = ObjectRow();
    if (row.OBJINDEX.isEmpty())
        row.OBJINDEX = NoneMark;
    if (row.OBJCAPTION.isEmpty())
        row.OBJCAPTION = NoneMark;
    row.OBJLEVEL = *level;
    row.OWNEROBJ = owner.name;
    row.OWNERINDEX = owner.index;
    m_insert(row);
    m_owners.place(*level, OwnerStack::Entry{row.OBJNAME, row.OBJINDEX});
    m_level = *level;
}

} // namespace

void ReadFormBody(ItemReader& reader, const ObjectRow& form, const InsertRow& insert) {
    FormBody body(form, insert);
    while (!reader.AtEnd()) {
        const QString item = reader.ReadItem();
        if (!atItem(reader, item, [&] { return body.take(item); }))
            return;
    }
}
