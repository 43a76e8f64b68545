#include "ScaleProperties.h"

#include "ItemRules.h"

#include "Failure.h"

#include <utility>

namespace {

struct Keyword {
    QStringView name;
    std::optional<int32_t> ScaleProperties::*field;
    // A value that is no number leaves the children's units unknown.
    bool ofTheScale;
};
constexpr Keyword Keywords[] = {
    {u"ScaleMode", &ScaleProperties::scaleMode, true},      {u"ScaleWidth", &ScaleProperties::scaleWidth, true},
    {u"ScaleHeight", &ScaleProperties::scaleHeight, true},  {u"ScaleLeft", &ScaleProperties::scaleLeft, true},
    {u"ScaleTop", &ScaleProperties::scaleTop, true},        {u"Align", &ScaleProperties::align, true},
    {u"BorderStyle", &ScaleProperties::borderStyle, false}, {u"MaxButton", &ScaleProperties::maxButton, false},
    {u"WindowState", &ScaleProperties::windowState, false}, {u"MDIChild", &ScaleProperties::mdiChild, false},
    {u"MultiLine", &ScaleProperties::multiLine, false}};

void takeProperty(const QString& item, ScaleProperties& properties) {
    const QStringView keyword = itemKeyword(item);
    properties.storesSize = properties.storesSize || keyword == u"Width" || keyword == u"Height";
    for (const Keyword& k : Keywords) {
        if (keyword != k.name)
            continue;
        try {
            properties.*k.field = NumberRule(item);
        } catch (const Failure&) {
            properties.unreadable = properties.unreadable || k.ofTheScale;
        }
    }
}

} // namespace

ScaleProperties* ScalePropertiesReader::entry(size_t begun) {
    if (begun == 0)
        return &m_form;
    if (begun <= m_taken)
        return nullptr;
    return &m_pending[begun - m_taken - 1];
}

void ScalePropertiesReader::see(const QString& item) {
    if (m_ended || m_blocks.take(item))
        return;
    if (isBeginItem(item)) {
        m_open.push_back(m_begun);
        if (m_begun++ > 0)
            m_pending.emplace_back();
    } else if (isEndItem(item)) {
        if (!m_open.empty())
            m_open.pop_back();
    } else if (m_begun > 0) {
        if (ScaleProperties* properties = entry(m_open.empty() ? 0 : m_open.back()))
            takeProperty(item, *properties);
    }
    m_ended = isAttributeItem(item);
}

ScaleProperties ScalePropertiesReader::takeNext() {
    ++m_taken;
    if (m_pending.empty())
        return {};
    ScaleProperties next = std::move(m_pending.front());
    m_pending.pop_front();
    return next;
}
