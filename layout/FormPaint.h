#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// What only a picture of the form needs, kept apart from FormLayout so that the plan, the procedure and the
// preview's rows of a form of many objects do not carry it. One entry per FormLayout::objects entry; texts that
// many objects share (a control array's captions) are kept once.
struct FormPaint {
    // An index into textSpans per object: the Caption, else the Text (text and combo boxes), else 0 for none.
    std::vector<uint32_t> textOf;
    // Every text once, one after the other in textData: a form of many captions keeps no string of each.
    QString textData;
    std::vector<std::pair<uint32_t, uint32_t>> textSpans{{0, 0}};
    // Per object, bits of PaintFlag.
    std::vector<uint8_t> flags;
    // Shape's Shape property (0 rectangle ... 5 rounded square), for the objects that have one.
    std::vector<std::pair<size_t, int32_t>> shapes;
    // A Line's X1, Y1, X2, Y2 in twips, in its owner.
    std::vector<std::pair<size_t, std::array<int32_t, 4>>> lines;
    // The tab captions of an SSTab or TabStrip and the page shown at design (SSTab's Tab).
    struct Tabs {
        QStringList captions;
        int32_t shown = 0;
        // The labels of each page's controls (SSTab's Tab(n).Control(k)).
        std::vector<QStringList> controls;
    };
    std::vector<std::pair<size_t, Tabs>> tabs;

    QString text(size_t object) const {
        if (object >= textOf.size())
            return {};
        const auto [start, length] = textSpans[textOf[object]];
        return textData.sliced(start, length);
    }
    bool has(size_t object, uint8_t flag) const { return object < flags.size() && (flags[object] & flag) != 0; }
    const Tabs* tabsOf(size_t object) const;
    const std::array<int32_t, 4>* lineOf(size_t object) const;
    int32_t shapeOf(size_t object) const;
};

namespace PaintFlag {
inline constexpr uint8_t Hidden = 1;  // saved with Visible = False
inline constexpr uint8_t Checked = 2; // Value = 1 (check box) or True (option button)
inline constexpr uint8_t HasText = 4; // the text is a Caption or Text the file holds
} // namespace PaintFlag

// Collects FormPaint from the items of a form file as ScalePropertiesReader does, one entry per Begin item, and
// inside property blocks only the captions of a TabStrip's tabs.
class FormPaintReader {
public:
    void see(const QString& item);
    FormPaint take(size_t objectCount);

private:
    void takeProperty(const QString& item, size_t object);
    void takeBlockProperty(const QString& item, size_t object);
    size_t current() const { return m_open.empty() ? 0 : m_open.back(); }
    FormPaint::Tabs& tabsOf(size_t object);
    uint32_t textIndex(const QString& text);

    FormPaint m_paint;
    size_t m_objects = 0;
    std::vector<size_t> m_open;
    // The names of the open property blocks, innermost last.
    QStringList m_blocks;
    std::vector<std::pair<QString, uint32_t>> m_recentTexts;
    bool m_ended = false;
};
