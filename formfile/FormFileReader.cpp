#include "FormFileReader.h"

#include "ItemRules.h"

#include "ItemReader.h"

#include <algorithm>

FormFilePlace FormItem::place() const {
    return {line, items->itemLineStart(), items->itemBegin(), items->itemEnd()};
}

FormFileReader::FormFileReader(ItemReader& items) : m_items(items) {
    m_item.text = &m_text;
    m_item.items = &m_items;
}

const FormItem* FormFileReader::next() {
    if (m_ended)
        return nullptr;
    if (m_items.AtEnd()) {
        finish();
        return nullptr;
    }
    // The reader fills its own buffer again without an allocation once no one else holds it.
    m_text = QString();
    m_text = m_items.ReadItem();
    m_item.line = m_items.itemLine();
    m_item.endsFile = m_items.itemEndsFile();
    classify();
    if (m_item.part == FormPart::DescriptionEnd) {
        m_descriptionEnd = m_item.place();
        m_ended = true;
    }
    return &m_item;
}

void FormFileReader::classify() {
    const QString& text = m_text;
    FormItem& item = m_item;
    item.inHeader = m_inHeader;
    item.completesHeader = false;
    item.owner = FormItem::NoObject;
    if (isBeginPropertyItem(text)) {
        ++m_blockDepth;
        item.part = FormPart::BlockBegin;
    } else if (isEndPropertyItem(text)) {
        m_blockDepth = std::max<int64_t>(0, m_blockDepth - 1);
        item.part = FormPart::BlockEnd;
    } else if (m_blockDepth > 0) {
        item.part = FormPart::BlockItem;
    } else if (isBeginItem(text)) {
        item.part = FormPart::Begin;
    } else if (isEndItem(text)) {
        item.part = FormPart::End;
    } else {
        item.part = FormPart::Property;
    }
    item.blockDepth = m_blockDepth;
    if (m_inHeader) {
        if (item.part == FormPart::Begin) {
            m_formBegun = true;
        } else if (item.part == FormPart::Property) {
            if (const int client = clientKeywordIndex(itemKeyword(text)); client >= 0)
                m_clientRead[client] = true;
        }
        item.object = m_formBegun ? 0 : FormItem::NoObject;
        if (m_formBegun &&
            std::all_of(std::begin(m_clientRead), std::end(m_clientRead), [](bool read) { return read; })) {
            item.completesHeader = true;
            m_inHeader = false;
            m_open.push_back(0);
        }
        return;
    }
    if (isAttributeItem(text)) {
        item.part = FormPart::DescriptionEnd;
        item.object = m_open.empty() ? 0 : m_open.back();
        return;
    }
    switch (item.part) {
    case FormPart::Begin:
        item.owner = m_open.empty() ? FormItem::NoObject : m_open.back();
        item.object = ++m_begun;
        m_open.push_back(item.object);
        break;
    case FormPart::End:
        item.object = m_open.empty() ? FormItem::NoObject : m_open.back();
        if (!m_open.empty())
            m_open.pop_back();
        break;
    default:
        item.object = m_open.empty() ? 0 : m_open.back();
        break;
    }
}

void FormFileReader::finish() {
    m_ended = true;
    const qsizetype end = m_items.bytePosition();
    m_descriptionEnd = {m_items.line(), m_items.lineStart(), end, end};
}
