#include "FormPaint.h"

#include "FormLayout.h"
#include "ItemRules.h"

#include "Failure.h"
#include "ObjectLabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>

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

// The value after "=", blanks and a comment after it removed: "9.75", "&H8000000F&", "-1  'True".
QStringView valueOf(const QString& item) {
    QStringView value = QStringView(item).sliced(item.indexOf(u'=') + 1).trimmed();
    if (!value.startsWith(u'"')) {
        const qsizetype comment = value.indexOf(u'\'');
        if (comment >= 0)
            value = value.first(comment).trimmed();
    }
    return value;
}

// A colour as VB writes it: &H00BBGGRR& or a system colour &H800000nn&, or its decimal value.
std::optional<uint32_t> colourOf(const QString& item) {
    QStringView value = valueOf(item);
    bool ok = false;
    uint32_t colour = 0;
    if (value.startsWith(u"&H", Qt::CaseInsensitive)) {
        value = value.sliced(2);
        if (value.endsWith(u'&'))
            value.chop(1);
        colour = value.toUInt(&ok, 16);
    } else {
        colour = uint32_t(value.toLongLong(&ok));
    }
    return ok ? std::optional(colour) : std::nullopt;
}

int8_t smallNumberOf(const QString& item) {
    return int8_t(std::clamp(numberOf(item).value_or(-1), -1, 127));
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

const FormPaint::Style* FormPaint::styleOf(size_t object) const {
    return object < styleIndex.size() && styleIndex[object] != 0 ? &styles[styleIndex[object]] : nullptr;
}

size_t StyleHash::operator()(const FormPaint::Style& style) const noexcept {
    // Every field, as the bytes it has no padding between.
    static_assert(sizeof(FormPaint::Style) == 28);
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(&style), sizeof style));
}

const QStringList* FormPaint::listOf(size_t object) const {
    return findEntry(lists, object);
}

const QByteArray* FormPaint::pictureOf(size_t object, QStringView property) const {
    for (auto at = std::lower_bound(pictures.begin(), pictures.end(), object,
                                    [](const auto&entry, size_t o) { return entry.first < o; });
         at != pictures.end() && at->first == object; ++at)
        if (at->second.property.compare(property, Qt::CaseInsensitive) == 0)
            return &at->second.bytes;
    return nullptr;
}

void FormPaint::setText(size_t object, const QString& text) {
    if (object >= textOf.size())
        return;
    textOf[object] = addText(text);
}

uint32_t FormPaint::addText(const QString& text) {
    textData += text;
    textEnds.push_back(uint32_t(textData.size()));
    return uint32_t(textEnds.size() - 1);
}

const std::array<int32_t, 4>* FormPaint::lineOf(size_t object) const {
    return findEntry(lines, object);
}

int32_t FormPaint::shapeOf(size_t object) const {
    const int32_t* shape = findEntry(shapes, object);
    return shape ? *shape : 0;
}

void FormPaintReader::see(const FormItem& item) {
    // The header's items before the form's Begin set nothing.
    if (item.object == FormItem::NoObject)
        return;
    const QString& text = item.item();
    switch (item.part) {
    case FormPart::BlockBegin: {
        m_blocks.append(propertyBlockName(text).toString());
        if (m_blocks.size() == 1 && m_blocks[0].compare(u"Font", Qt::CaseInsensitive) == 0) {
            endFont();
            m_font.emplace(item.object, FormFont{});
        }
        return;
    }
    case FormPart::BlockEnd:
        if (m_blocks.size() == 1)
            endFont();
        if (!m_blocks.isEmpty())
            m_blocks.removeLast();
        return;
    case FormPart::BlockItem:
        takeBlockProperty(text, item.object);
        return;
    case FormPart::Begin:
        endFont();
        endStyle();
        // A Begin in the header begins no object of its own.
        while (m_paint.textOf.size() <= item.object) {
            m_paint.textOf.push_back(0);
            m_paint.flags.push_back(0);
            m_paint.styleIndex.push_back(0);
        }
        return;
    case FormPart::End:
        endFont();
        endStyle();
        return;
    case FormPart::Property:
        takeProperty(text, item.object);
        return;
    case FormPart::DescriptionEnd:
        return;
    }
}

void FormPaintReader::takeProperty(const QString& item, size_t object) {
    const QStringView keyword = itemKeyword(item);
    uint8_t& flags = m_paint.flags[object];
    if (keyword == u"Caption" || (keyword == u"Text" && !(flags & PaintFlag::HasText))) {
        if (const std::optional<FrxReference> frx = frxReference(valueOf(item))) {
            m_paint.textOf[object] = 0;
            m_paint.frxEntries.push_back({object, FormPaint::FrxKind::Text, keyword.toString(), *frx});
        } else {
            m_paint.textOf[object] = textIndex(captionOf(item));
        }
        flags |= PaintFlag::HasText;
    } else if (keyword == u"List" || keyword == u"Picture" || keyword == u"Icon") {
        if (const std::optional<FrxReference> frx = frxReference(valueOf(item)))
            m_paint.frxEntries.push_back({object,
                                          keyword == u"List" ? FormPaint::FrxKind::Items : FormPaint::FrxKind::Picture,
                                          keyword.toString(), *frx});
    } else if (takeStyle(keyword, item, object)) {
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
            tabs.controls[size_t(page)].append(labelKey(captionOf(item)));
        }
    }
}

bool FormPaintReader::takeStyle(QStringView keyword, const QString& item, size_t object) {
    const auto colour = [&](uint32_t FormPaint::Style::*member) {
        if (const std::optional<uint32_t> value = colourOf(item))
            styleOf(object).*member = *value;
    };
    const auto small = [&](int8_t FormPaint::Style::*member) { styleOf(object).*member = smallNumberOf(item); };
    if (keyword == u"BackColor")
        colour(&FormPaint::Style::backColor);
    else if (keyword == u"ForeColor")
        colour(&FormPaint::Style::foreColor);
    else if (keyword == u"BorderColor")
        styleOf(object).borderColor = colourOf(item).value_or(FormPaint::NoColor);
    else if (keyword == u"FillColor")
        styleOf(object).fillColor = colourOf(item).value_or(FormPaint::NoColor);
    else if (keyword == u"BorderWidth")
        styleOf(object).borderWidth = int16_t(std::clamp(numberOf(item).value_or(1), 1, 8192));
    else if (keyword == u"Alignment")
        small(&FormPaint::Style::alignment);
    else if (keyword == u"BorderStyle")
        small(&FormPaint::Style::borderStyle);
    else if (keyword == u"Appearance")
        small(&FormPaint::Style::appearance);
    else if (keyword == u"BackStyle")
        small(&FormPaint::Style::backStyle);
    else if (keyword == u"FillStyle")
        small(&FormPaint::Style::fillStyle);
    else if (keyword == u"Style")
        small(&FormPaint::Style::style);
    else if (keyword == u"Stretch")
        small(&FormPaint::Style::stretch);
    else if (keyword == u"UseMnemonic")
        small(&FormPaint::Style::useMnemonic);
    else if (object == 0 && (keyword == u"ControlBox" || keyword == u"MinButton" || keyword == u"MaxButton"))
        m_paint.controlBox[keyword == u"ControlBox" ? 0 : keyword == u"MinButton" ? 1 : 2] = smallNumberOf(item);
    else if (keyword == u"FontName")
        fontOf(object).name = captionOf(item);
    else if (keyword == u"FontSize")
        fontOf(object).size = valueOf(item).toFloat();
    else if (keyword == u"FontBold")
        fontOf(object).bold = numberOf(item).value_or(0) != 0;
    else if (keyword == u"FontItalic")
        fontOf(object).italic = numberOf(item).value_or(0) != 0;
    else if (keyword == u"FontUnderline")
        fontOf(object).underline = numberOf(item).value_or(0) != 0;
    else if (keyword == u"FontStrikethru")
        fontOf(object).strikeout = numberOf(item).value_or(0) != 0;
    else
        return false;
    return true;
}

// Properties that come back after a child's block add to what the object set before it.
FormPaint::Style& FormPaintReader::styleOf(size_t object) {
    if (!m_style || m_style->first != object) {
        endStyle();
        const size_t known = object < m_paint.styleIndex.size() ? m_paint.styleIndex[object] : 0;
        m_style.emplace(object, m_paint.styles[known]);
    }
    return m_style->second;
}

void FormPaintReader::endStyle() {
    if (!m_style)
        return;
    const auto [object, style] = *m_style;
    m_style.reset();
    if (object >= m_paint.styleIndex.size())
        return;
    // Objects of a control array follow one another with the same style.
    if (m_paint.styles[m_lastStyle] != style) {
        if (m_styleIndex.empty())
            m_styleIndex.emplace(FormPaint::Style{}, 0);
        const auto [at, added] = m_styleIndex.emplace(style, uint32_t(m_paint.styles.size()));
        if (added)
            m_paint.styles.push_back(style);
        m_lastStyle = at->second;
    }
    m_paint.styleIndex[object] = m_lastStyle;
}

FormFont& FormPaintReader::fontOf(size_t object) {
    if (!m_font || m_font->first != object) {
        endFont();
        m_font.emplace(object, FormFont{});
    }
    return m_font->second;
}

// Fonts are few on any form: a control array shares one entry.
void FormPaintReader::endFont() {
    if (!m_font)
        return;
    const auto [object, font] = *m_font;
    m_font.reset();
    const auto known = std::find(m_paint.fonts.begin(), m_paint.fonts.end(), font);
    if (known - m_paint.fonts.begin() >= INT16_MAX)
        return;
    styleOf(object).font = int16_t(known - m_paint.fonts.begin());
    if (known == m_paint.fonts.end())
        m_paint.fonts.push_back(font);
}

void FormPaintReader::takeBlockProperty(const QString& item, size_t object) {
    if (m_blocks.size() == 1 && m_font && m_font->first == object) {
        const QStringView keyword = itemKeyword(item);
        FormFont& font = m_font->second;
        if (keyword == u"Name")
            font.name = captionOf(item);
        else if (keyword == u"Size")
            font.size = valueOf(item).toFloat();
        else if (keyword == u"Weight")
            font.bold = numberOf(item).value_or(400) >= 600;
        else if (keyword == u"Italic")
            font.italic = numberOf(item).value_or(0) != 0;
        else if (keyword == u"Underline")
            font.underline = numberOf(item).value_or(0) != 0;
        else if (keyword == u"Strikethrough")
            font.strikeout = numberOf(item).value_or(0) != 0;
        return;
    }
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
    const uint32_t index = m_paint.addText(text);
    if (m_recentTexts.size() == 16)
        m_recentTexts.erase(m_recentTexts.begin());
    m_recentTexts.emplace_back(text, index);
    return index;
}

FormPaint FormPaintReader::take(size_t objectCount) {
    endFont();
    endStyle();
    m_styleIndex = {};
    m_paint.textOf.resize(objectCount, 0);
    m_paint.flags.resize(objectCount, 0);
    m_paint.styleIndex.resize(objectCount, 0);
    // Their last growth left up to half of each unused.
    m_paint.textData.squeeze();
    m_paint.textEnds.shrink_to_fit();
    m_paint.textOf.shrink_to_fit();
    m_paint.flags.shrink_to_fit();
    m_paint.styleIndex.shrink_to_fit();
    const auto beyond = [objectCount](const auto& entry) { return entry.first >= objectCount; };
    std::erase_if(m_paint.shapes, beyond);
    std::erase_if(m_paint.lines, beyond);
    std::erase_if(m_paint.tabs, beyond);
    m_paint.styles.shrink_to_fit();
    std::erase_if(m_paint.frxEntries, [objectCount](const FormPaint::FrxEntry& e) { return e.object >= objectCount; });
    return std::move(m_paint);
}

FormLayout readFormLayout(const QString& path, const AnsiCodePage& codePage, FormPaint& paint) {
    FormPaintReader reader;
    FormLayout layout = readFormLayout(path, codePage, [&](const FormItem& item) { reader.see(item); });
    paint = reader.take(layout.objects.size());
    readFrxEntries(paint, layout, path, codePage);
    return layout;
}

FormLayout readFormLayout(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage,
                          FormPaint& paint) {
    FormPaintReader reader;
    FormLayout layout = readFormLayout(bytes, displayName, codePage, [&](const FormItem& item) { reader.see(item); });
    paint = reader.take(layout.objects.size());
    return layout;
}

void readFrxEntries(FormPaint& paint, const FormLayout& layout, const QString& formPath, const AnsiCodePage& codePage) {
    const QDir folder = QFileInfo(formPath).absoluteDir();
    std::vector<std::pair<QString, std::optional<FrxFile>>> files;
    const auto fileNamed = [&](const QString& name) -> const FrxFile* {
        for (const auto& [known, file] : files)
            if (known.compare(name, Qt::CaseInsensitive) == 0)
                return file ? &*file : nullptr;
        // Written on Windows: the name in the form file need not match the file's case.
        QString path = folder.filePath(name);
        if (!QFileInfo::exists(path))
            for (const QString& entry : folder.entryList(QDir::Files))
                if (entry.compare(name, Qt::CaseInsensitive) == 0)
                    path = folder.filePath(entry);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            paint.notices.append(
                QCoreApplication::translate("fenwold-layout", "%1 がないため、そこにある文字と絵は描かれません")
                    .arg(name));
            files.emplace_back(name, std::nullopt);
            return nullptr;
        }
        QByteArray bytes = file.readAll();
        // What a failed read gave is no cut file: none of it is trusted.
        if (file.error() != QFileDevice::NoError) {
            paint.notices.append(QCoreApplication::translate("fenwold-layout",
                                                             "%1 を読めないため (%2)、そこにある文字と絵は描かれません")
                                     .arg(name, file.errorString()));
            files.emplace_back(name, std::nullopt);
            return nullptr;
        }
        files.emplace_back(name, FrxFile(std::move(bytes)));
        return &*files.back().second;
    };
    QStringDecoder decoder = codePage.decoder();
    const auto decoded = [&](const QByteArray& bytes) { return decoder.decode(bytes); };
    std::vector<std::pair<QString, int>> cut;
    for (const FormPaint::FrxEntry& entry : paint.frxEntries) {
        const FrxFile* file = fileNamed(entry.reference.file);
        if (!file)
            continue;
        // Other libraries' controls keep their own streams under the same names.
        const bool intrinsic = layout.objects[entry.object].row.OBJTYPE.startsWith(u"VB.");
        bool read = true;
        if (entry.kind == FormPaint::FrxKind::Text) {
            if (!intrinsic)
                continue;
            const std::optional<QByteArray> text = file->text(entry.reference.offset);
            if (text)
                paint.setText(entry.object, decoded(*text));
            read = bool(text);
        } else if (entry.kind == FormPaint::FrxKind::Items) {
            const std::optional<QList<QByteArray>> items = file->items(entry.reference.offset);
            if (items && intrinsic) {
                QStringList list;
                for (const QByteArray& item : *items)
                    list.append(decoded(item));
                paint.lists.emplace_back(entry.object, list);
            }
            read = bool(items);
        } else {
            const std::optional<QByteArray> picture = file->picture(entry.reference.offset);
            if (picture && !picture->isEmpty())
                paint.pictures.emplace_back(entry.object, FormPaint::Picture{entry.property, *picture});
            read = bool(picture);
        }
        if (!read) {
            const auto known = std::find_if(cut.begin(), cut.end(), [&](const auto& c) {
                return c.first.compare(entry.reference.file, Qt::CaseInsensitive) == 0;
            });
            if (known == cut.end())
                cut.emplace_back(entry.reference.file, 1);
            else
                ++known->second;
        }
    }
    for (const auto& [name, count] : cut)
        paint.notices.append(
            QCoreApplication::translate("fenwold-layout", "%1 は途中で切れているため、%2 個の項目が描かれません")
                .arg(name)
                .arg(count));
    paint.frxEntries = {};
}
