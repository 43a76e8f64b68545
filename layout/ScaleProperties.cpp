#include "ScaleProperties.h"

#include "ItemRules.h"

#include "Failure.h"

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

void ScalePropertiesReader::see(const QString& item) {
    if (m_ended || m_blocks.take(item))
        return;
    if (isBeginItem(item)) {
        m_open.push_back(m_objects.size());
        m_objects.emplace_back();
    } else if (isEndItem(item)) {
        if (!m_open.empty())
            m_open.pop_back();
    } else if (!m_objects.empty()) {
        takeProperty(item, m_objects[m_open.empty() ? 0 : m_open.back()]);
    }
    m_ended = isAttributeItem(item);
}

std::vector<ScaleProperties> ScalePropertiesReader::take() {
    if (m_objects.empty())
        m_objects.emplace_back();
    return std::move(m_objects);
}
