#include "FormPaint.h"

#include "ItemRules.h"

#include "Failure.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

template <typename Entries> auto findEntry(const Entries& entries, size_t object) {
    const auto at = std::lower_bound(entries.begin(), entries.end(), object,
                                     [](const auto& entry, size_t o) { return entry.first < o; });
    return at != entries.end() && at->first == object ? &at->second : nullptr;
}

std::optional<int32_t> numberOf(const QString& item) {
    try {
        return NumberRule(item);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

QString captionOf(const QString& item) {
    try {
        return CaptionRule(item);
    } catch (const Failure&) {
        return QString();
    }
}

// "Tab(2).Control(0)" or "TabCaption(2)": the number in the first parentheses.
int32_t firstIndex(QStringView keyword) {
    const qsizetype open = keyword.indexOf(u'(');
    const qsizetype close = keyword.indexOf(u')', open);
    bool ok = false;
    const int value = open >= 0 && close > open ? keyword.sliced(open + 1, close - open - 1).toInt(&ok) : -1;
    return ok && value >= 0 && value < 1000 ? value : -1;
}

} // namespace

const FormPaint::Tabs* FormPaint::tabsOf(size_t object) const {
    return findEntry(tabs, object);
}

const std::array<int32_t, 4>* FormPaint::lineOf(size_t object) const {
    return findEntry(lines, object);
}

int32_t FormPaint::shapeOf(size_t object) const {
    const int32_t* shape = findEntry(shapes, object);
    return shape ? *shape : 0;
}

void FormPaintReader::see(const QString& item) {
    if (m_ended)
        return;
    if (isBeginPropertyItem(item)) {
        const QStringView rest = QStringView(item).sliced(13).trimmed();
        const qsizetype blank = rest.indexOf(u' ');
        m_blocks.append((blank < 0 ? rest : rest.first(blank)).toString());
        return;
    }
    if (isEndPropertyItem(item)) {
        if (!m_blocks.isEmpty())
            m_blocks.removeLast();
        return;
    }
    if (!m_blocks.isEmpty()) {
        if (m_objects > 0)
            takeBlockProperty(item, current());
        return;
    }
    if (isBeginItem(item)) {
        m_open.push_back(m_objects++);
        m_paint.textOf.push_back(0);
        m_paint.flags.push_back(0);
    } else if (isEndItem(item)) {
        if (!m_open.empty())
            m_open.pop_back();
    } else if (m_objects > 0) {
        takeProperty(item, current());
    }
    m_ended = isAttributeItem(item);
}

void FormPaintReader::takeProperty(const QString& item, size_t object) {
    const QStringView keyword = itemKeyword(item);
    uint8_t& flags = m_paint.flags[object];
    if (keyword == u"Caption" || (keyword == u"Text" && !(flags & PaintFlag::HasText))) {
        m_paint.textOf[object] = textIndex(captionOf(item));
        flags |= PaintFlag::HasText;
    } else if (keyword == u"Visible") {
        if (numberOf(item).value_or(-1) == 0)
            flags |= PaintFlag::Hidden;
    } else if (keyword == u"Value") {
        const int32_t value = numberOf(item).value_or(0);
        if (value == 1 || value == -1)
            flags |= PaintFlag::Checked;
    } else if (keyword == u"Shape") {
        m_paint.shapes.emplace_back(object, numberOf(item).value_or(0));
    } else if (keyword == u"X1" || keyword == u"Y1" || keyword == u"X2" || keyword == u"Y2") {
        if (m_paint.lines.empty() || m_paint.lines.back().first != object)
            m_paint.lines.emplace_back(object, std::array<int32_t, 4>{});
        const size_t at = (keyword[0] == u'Y' ? 1 : 0) + (keyword[1] == u'2' ? 2 : 0);
        m_paint.lines.back().second[at] = numberOf(item).value_or(0);
    } else if (keyword.startsWith(u"TabCaption(")) {
        const int32_t page = firstIndex(keyword);
        FormPaint::Tabs& tabs = tabsOf(object);
        if (page >= 0) {
            while (tabs.captions.size() <= page)
                tabs.captions.append(QString());
            tabs.captions[page] = captionOf(item);
        }
    } else if (keyword == u"Tab") {
        tabsOf(object).shown = numberOf(item).value_or(0);
    } else if (keyword.startsWith(u"Tab(") && keyword.contains(u").Control(") && !keyword.endsWith(u"Enabled")) {
        const int32_t page = firstIndex(keyword);
        FormPaint::Tabs& tabs = tabsOf(object);
        if (page >= 0) {
            if (tabs.controls.size() <= size_t(page))
                tabs.controls.resize(size_t(page) + 1);
            tabs.controls[size_t(page)].append(captionOf(item).toLower());
        }
    }
}

void FormPaintReader::takeBlockProperty(const QString& item, size_t object) {
    // A TabStrip's tabs: BeginProperty Tabs, then one BeginProperty TabN per tab holding its Caption.
    static const QRegularExpression tabBlock(QStringLiteral("^Tab[0-9]+$"));
    if (m_blocks.size() == 2 && m_blocks[0] == u"Tabs" && tabBlock.match(m_blocks[1]).hasMatch() &&
        itemKeyword(item) == u"Caption")
        tabsOf(object).captions.append(captionOf(item));
}

FormPaint::Tabs& FormPaintReader::tabsOf(size_t object) {
    if (m_paint.tabs.empty() || m_paint.tabs.back().first != object)
        m_paint.tabs.emplace_back(object, FormPaint::Tabs{});
    return m_paint.tabs.back().second;
}

// A control array repeats its captions from member to member: a short memory of the last texts keeps each once
// without a table of every text of the form.
uint32_t FormPaintReader::textIndex(const QString& text) {
    if (text.isEmpty())
        return 0;
    for (const auto& [known, index] : m_recentTexts)
        if (known == text)
            return index;
    const uint32_t index = uint32_t(m_paint.textSpans.size());
    m_paint.textSpans.emplace_back(uint32_t(m_paint.textData.size()), uint32_t(text.size()));
    m_paint.textData += text;
    if (m_recentTexts.size() == 16)
        m_recentTexts.erase(m_recentTexts.begin());
    m_recentTexts.emplace_back(text, index);
    return index;
}

FormPaint FormPaintReader::take(size_t objectCount) {
    m_paint.textOf.resize(objectCount, 0);
    m_paint.flags.resize(objectCount, 0);
    m_paint.textData.squeeze();
    const auto beyond = [objectCount](const auto& entry) { return entry.first >= objectCount; };
    std::erase_if(m_paint.shapes, beyond);
    std::erase_if(m_paint.lines, beyond);
    std::erase_if(m_paint.tabs, beyond);
    return std::move(m_paint);
}
