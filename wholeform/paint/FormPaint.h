#pragma once

#include "FormFileReader.h"
#include "FormLayout.h"
#include "FrxFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// A font as the form file gives it, in points; the picture maps the name to a family the system has.
struct FormFont {
    QString name;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const FormFont&) const = default;
};

// What only a picture of the form needs, kept apart from FormLayout so that the plan, the procedure and the
// preview's rows of a form of many objects do not carry it. One entry per FormLayout::objects entry; texts that
// many objects share (a control array's captions) are kept once.
struct FormPaint {
    // An index into the texts per object: the Caption, else the Text (text and combo boxes), else 0 for none.
    std::vector<uint32_t> textOf;
    // Every text once, one after the other in textData, text n from textEnds[n - 1] to textEnds[n] (the empty text
    // 0 ends at 0): a form of many captions keeps no string of each.
    QString textData;
    std::vector<uint32_t> textEnds{0};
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
    // The properties of look an object sets in the file; -1 (or NoColor) for one left at VB's default.
    static constexpr uint32_t NoColor = 0xFFFFFFFF;
    struct Style {
        uint32_t backColor = NoColor;
        uint32_t foreColor = NoColor;
        // A Line's or Shape's BorderColor and FillColor.
        uint32_t borderColor = NoColor;
        uint32_t fillColor = NoColor;
        int16_t font = -1; // an index into fonts
        int16_t borderWidth = -1;
        int8_t alignment = -1;
        int8_t borderStyle = -1;
        int8_t appearance = -1;
        int8_t backStyle = -1;
        int8_t fillStyle = -1;
        int8_t style = -1; // a button's or check box's Style (1 graphical), a combo box's
        int8_t stretch = -1;
        int8_t useMnemonic = -1;
        bool operator==(const Style&) const = default;
    };
    // Each distinct style once, the first one set nothing: most objects of a form share a handful of styles.
    std::vector<Style> styles{Style{}};
    // Per object, an index into styles.
    std::vector<uint32_t> styleIndex;
    // Adds a text to the texts; returns its index.
    uint32_t addText(const QString& text);
    // The form's ControlBox, MinButton and MaxButton.
    std::array<int8_t, 3> controlBox{-1, -1, -1};
    std::vector<FormFont> fonts;
    // The entries the form file keeps in its .frx files, until readFrxEntries reads them.
    enum class FrxKind : uint8_t { Text, Items, Picture };
    struct FrxEntry {
        size_t object = 0;
        FrxKind kind = FrxKind::Text;
        QString property;
        FrxReference reference;
    };
    std::vector<FrxEntry> frxEntries;
    // A list or combo box's items (List).
    std::vector<std::pair<size_t, QStringList>> lists;
    // A picture property's image file bytes: Picture, Icon, DownPicture and the like.
    struct Picture {
        QString property;
        QByteArray bytes;
    };
    std::vector<std::pair<size_t, Picture>> pictures;
    // What could not be read beside the form file (a missing or cut .frx), one line each.
    QStringList notices;

    QString text(size_t object) const {
        if (object >= textOf.size())
            return {};
        const uint32_t text = textOf[object];
        const uint32_t start = text == 0 ? 0 : textEnds[text - 1];
        return textData.sliced(start, textEnds[text] - start);
    }
    bool has(size_t object, uint8_t flag) const { return object < flags.size() && (flags[object] & flag) != 0; }
    const Tabs* tabsOf(size_t object) const;
    const std::array<int32_t, 4>* lineOf(size_t object) const;
    int32_t shapeOf(size_t object) const;
    // Null for an object that sets none.
    const Style* styleOf(size_t object) const;
    const QStringList* listOf(size_t object) const;
    // The object's picture for that property, if the .frx holds one.
    const QByteArray* pictureOf(size_t object, QStringView property) const;
    void setText(size_t object, const QString& text);
};

// Reads the form as readFormLayout does, collecting in the same pass what a picture of it needs; from a file, also
// what the .frx files beside it keep (readFrxEntries).
FormLayout readFormLayout(const QString& path, const AnsiCodePage& codePage, FormPaint& paint);
FormLayout readFormLayout(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage,
                          FormPaint& paint);

// Reads the entries of frxEntries from the .frx files beside the form file at formPath, in the form's code page,
// into the texts, lists and pictures. What it cannot read it names in notices; a form without its .frx is drawn
// without what it keeps there.
void readFrxEntries(FormPaint& paint, const FormLayout& layout, const QString& formPath, const AnsiCodePage& codePage);

namespace PaintFlag {
inline constexpr uint8_t Hidden = 1;  // saved with Visible = False
inline constexpr uint8_t Checked = 2; // Value = 1 (check box) or True (option button)
inline constexpr uint8_t HasText = 4; // the text is a Caption or Text the file holds
} // namespace PaintFlag

struct StyleHash {
    size_t operator()(const FormPaint::Style& style) const noexcept;
};

// Collects FormPaint from the items of a form file (FormFileReader) as ScalePropertiesReader does, one entry per
// object the reader numbers, and inside property blocks only the captions of a TabStrip's tabs and the Font.

class FormPaintReader {
public:
    void see(const FormItem& item);
    FormPaint take(size_t objectCount);

private:
    void takeProperty(const QString& item, size_t object);
    void takeBlockProperty(const QString& item, size_t object);
    FormPaint::Tabs& tabsOf(size_t object);
    uint32_t textIndex(const QString& text);
    FormPaint::Style& styleOf(size_t object);
    void endStyle();
    FormFont& fontOf(size_t object);
    void endFont();
    // Takes a property of look; false when the keyword is none of them.
    bool takeStyle(QStringView keyword, const QString& item, size_t object);

    FormPaint m_paint;
    // The names of the open property blocks, innermost last.
    QStringList m_blocks;
    std::vector<std::pair<QString, uint32_t>> m_recentTexts;
    // The font being read (a Font block or the old FontName, FontSize ... properties), until its object ends.
    std::optional<std::pair<size_t, FormFont>> m_font;
    // The style being read, until its object ends, and where each distinct style is in FormPaint::styles.
    std::optional<std::pair<size_t, FormPaint::Style>> m_style;
    std::unordered_map<FormPaint::Style, uint32_t, StyleHash> m_styleIndex;
    uint32_t m_lastStyle = 0;
};
