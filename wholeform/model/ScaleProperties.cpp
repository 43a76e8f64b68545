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
constexpr Keyword Keywords[] = {{u"ScaleMode", &ScaleProperties::scaleMode, true},
                                {u"ScaleWidth", &ScaleProperties::scaleWidth, true},
                                {u"ScaleHeight", &ScaleProperties::scaleHeight, true},
                                {u"ScaleLeft", &ScaleProperties::scaleLeft, true},
                                {u"ScaleTop", &ScaleProperties::scaleTop, true},
                                {u"Align", &ScaleProperties::align, true},
                                {u"BorderStyle", &ScaleProperties::borderStyle, false},
                                {u"MaxButton", &ScaleProperties::maxButton, false},
                                {u"WindowState", &ScaleProperties::windowState, false},
                                {u"MDIChild", &ScaleProperties::mdiChild, false},
                                {u"MultiLine", &ScaleProperties::multiLine, false},
                                {u"Visible", &ScaleProperties::visible, false},
                                {u"X1", &ScaleProperties::x1, false},
                                {u"Y1", &ScaleProperties::y1, false},
                                {u"X2", &ScaleProperties::x2, false},
                                {u"Y2", &ScaleProperties::y2, false}};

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

ScaleProperties* ScalePropertiesReader::entry(size_t object) {
    if (object == 0)
        return &m_form;
    if (object <= m_taken)
        return nullptr;
    return &m_pending[object - m_taken - 1];
}

void ScalePropertiesReader::see(const FormItem& item) {
    if (item.part == FormPart::Begin && item.object > 0)
        m_pending.emplace_back();
    else if (item.part == FormPart::Property && item.object != FormItem::NoObject)
        if (ScaleProperties* properties = entry(item.object))
            takeProperty(item.item(), *properties);
}

ScaleProperties ScalePropertiesReader::takeNext() {
    ++m_taken;
    if (m_pending.empty())
        return {};
    ScaleProperties next = std::move(m_pending.front());
    m_pending.pop_front();
    return next;
}
