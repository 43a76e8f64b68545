/*
 * Builds VB form descriptions line by line and gives short ways to read layouts and plans from
 * them. control() makes the block for one control, button, text and frame forward to it with a
 * fixed type, and their results can be nested through "inside" or joined into the body for
 * formWith(). layoutOf() encodes the finished lines and parses them, and planOf, objectLabelled
 * and wordsOf work on the layout or plan that results.
 */
#include "LayoutFixtures.h"

#include "PlanFile.h"
#include "ResizeRule.h"

#include <QStringEncoder>

QStringList control(const QString& type, const QString& name, int left, int top, int width, int height,
                    const QStringList& inside) {
    QStringList lines{QStringLiteral("Begin %1 %2").arg(type, name)};
    // Takes the control's own properties, which must be given unindented and before the first
    // child. Indented lines and End belong to children.
    for (const QString& property : inside)
        if (!property.startsWith(u"Begin") && !property.startsWith(u' ') && property != u"End")
            lines.append(QStringLiteral("   ") + property);
    lines += {QStringLiteral("   Height = %1").arg(height), QStringLiteral("   Left = %1").arg(left),
              QStringLiteral("   Top = %1").arg(top), QStringLiteral("   Width = %1").arg(width)};
    // From the first Begin on, everything is copied one level deeper; a property placed after a
    // child would thus be written twice.
    bool children = false;
    for (const QString& line : inside) {
        children = children || line.startsWith(u"Begin");
        if (children)
            lines.append(QStringLiteral("   ") + line);
    }
    lines.append(QStringLiteral("End"));
    return lines;
}

QStringList button(const QString& name, int left, int top, int width, int height, const QStringList& inside) {
    return control(QStringLiteral("VB.CommandButton"), name, left, top, width, height, inside);
}

QStringList text(const QString& name, int left, int top, int width, int height, const QStringList& inside) {
    return control(QStringLiteral("VB.TextBox"), name, left, top, width, height, inside);
}

QStringList frame(const QString& name, int left, int top, int width, int height, const QStringList& inside) {
    return control(QStringLiteral("VB.Frame"), name, left, top, width, height, inside);
}

QStringList line(const QString& name, int x1, int y1, int x2, int y2, const QStringList& inside) {
    QStringList lines{QStringLiteral("Begin VB.Line %1").arg(name)};
    for (const QString& property : inside)
        lines.append(QStringLiteral("   ") + property);
    lines += {QStringLiteral("   X1 = %1").arg(x1), QStringLiteral("   X2 = %1").arg(x2),
              QStringLiteral("   Y1 = %1").arg(y1), QStringLiteral("   Y2 = %1").arg(y2), QStringLiteral("End")};
    return lines;
}

// Written by hand because control() would add the Height and Width that this block must lack.
const QStringList InvisibleReport{"Begin Crystal.CrystalReport rpt", "   Left = 5000", "   Top = 3000", "End"};

// The same client area as formWith's twips at 15 to the pixel: 6000 / 15 = 400, and 4000 / 15 =
// 266 rounded down.
const QStringList PixelForm{"ScaleHeight = 266", "ScaleMode = 3  'Pixel", "ScaleWidth = 400"};

QStringList formWith(const QStringList& body, const QStringList& formProperties) {
    QStringList lines{"VERSION 5.00",           "Begin VB.Form Form1",     "   Caption = \"Form1\"",
                      "   ClientHeight = 4000", "   ClientLeft = 60",      "   ClientTop = 345",
                      "   ClientWidth = 6000",  "   LinkTopic = \"Form1\""};
    for (const QString& property : formProperties)
        lines.append(QStringLiteral("   ") + property);
    // Given any form properties, the scale lines are left out, so a caller must supply them
    // itself, as PixelForm does.
    if (formProperties.isEmpty())
        lines += {"   ScaleHeight = 4000", "   ScaleWidth = 6000"};
    for (const QString& line : body)
        lines.append(QStringLiteral("   ") + line);
    // The Attribute line ends the description; code appended to the list follows it directly.
    lines += {"End", "Attribute VB_Name = \"Form1\""};
    return lines;
}

FormLayout layoutOf(const QStringList& lines) {
    QStringEncoder encoder("windows-31j");
    return readFormLayout(encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                          QStringLiteral("Form1.frm"));
}

Plan planOf(const FormLayout& layout, const QString& text) {
    return readPlanText(text, layout);
}

// Returns objects.size() when no label matches exactly, so check the result before using it as an
// index.
size_t objectLabelled(const FormLayout& layout, const QString& label) {
    for (size_t i = 0; i < layout.objects.size(); ++i)
        if (codeName(layout, i) == label)
            return i;
    return layout.objects.size();
}

// Words follow the order of RuleTable, whatever order the plan text had; an object without rules
// gives an empty string.
QString wordsOf(const Plan& plan, size_t object) {
    QStringList words;
    for (const RuleFacts& word : RuleTable)
        if (plan.has(object, word.rule))
            words.append(QLatin1String(word.word));
    return words.join(u' ');
}
