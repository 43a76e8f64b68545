/*
 * Collects what the comment at the top of a generated resize procedure has to tell its reader,
 * then words it as VB comment lines. One pass over the objects fills two kinds of state: lists of
 * objects to mention, and flags that turn true once a planned rule needs an explanation. The
 * header is built from that state alone, plus the layout and the least size, so every take and
 * setOverlaps must come before it. The caller indents the lines and fits them to the form's code
 * page.
 */
#include "ProcedureNotes.h"

#include <QMap>

namespace {

QString unitName(ScaleUnit unit) {
    switch (unit) {
    case ScaleUnit::Twips:
        return QStringLiteral("twips");
    case ScaleUnit::Pixels:
        return QStringLiteral("pixels");
    case ScaleUnit::Other:
        // Leaves the switch so that the return below it covers this case and the function returns
        // on each path.
        break;
    }
    return QStringLiteral("other units (ScaleMode)");
}

// "title: a, b, c" over at most two lines of about HeaderLineLength characters; empty when they do not fit.
QStringList namesOnTwoLines(const QString& title, const QStringList& names) {
    QStringList lines;
    QString line = QStringLiteral("' ") + title + u':';
    qsizetype onLine = 0;
    for (const QString& name : names) {
        // The first name on a line is taken whatever its length. The test leaves out the ", "
        // before a name and the comma that ends a broken line, so later names can carry a line up
        // to three characters past HeaderLineLength.
        if (onLine > 0 && line.size() + name.size() > HeaderLineLength) {
            // A second break would need a third line. The empty list is a clear signal, since a
            // successful call returns at least one line.
            if (lines.size() == 1)
                return {};
            lines.append(line + u',');
            line = QStringLiteral("'   ");
            onLine = 0;
        }
        line += (onLine > 0 ? QStringLiteral(", ") : QStringLiteral(" ")) + name;
        ++onLine;
    }
    lines.append(line);
    return lines;
}

// "title: 170 (165 VB.Menu, 3 VB.Timer, 2 VB.Line)", the most frequent types first.
QString countByType(const QString& title, const QStringList& types) {
    QMap<QString, qsizetype> counts;
    for (const QString& type : types)
        ++counts[type];
    std::vector<std::pair<qsizetype, QString>> ranked;
    // Counts are negated so that an ascending sort puts the largest first: (-165, VB.Menu) comes
    // before (-3, VB.Timer). Equal counts fall back to the type name, which keeps the text the
    // same from run to run.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.emplace_back(-it.value(), it.key());
    std::sort(ranked.begin(), ranked.end());
    QStringList parts;
    for (const auto& [count, type] : ranked) {
        // With six types, four are named and "others" stands for two; the total before the bracket
        // still counts all objects.
        if (parts.size() == 4) {
            parts.append(QStringLiteral("others"));
            break;
        }
        parts.append(QStringLiteral("%1 %2").arg(-count).arg(type));
    }
    return QStringLiteral("' %1: %2 (%3)").arg(title).arg(types.size()).arg(parts.join(QStringLiteral(", ")));
}

} // namespace

// Both lists grow together, so the count by type that replaces the names covers the same objects.
void ProcedureNotes::leave(LeftOut& kind, const FormLayout& layout, size_t object) {
    kind.names.append(codeName(layout, object));
    kind.types.append(layout.objects[object].row.OBJTYPE);
}

void ProcedureNotes::take(const FormLayout& layout, size_t object, const Plan& plan) {
    const LayoutObject& o = layout.objects[object];
    // The first reason that fits wins: an aligned control without a run-time size is listed only
    // as unsized. The two tests after this chain are independent, so one object can still appear
    // in several lists.
    if (!hasRunTimeSize(o))
        leave(m_unsized, layout, object);
    else if (!o.nameable)
        leave(m_unnamed, layout, object);
    else if (o.align != 0)
        leave(m_aligned, layout, object);
    if (o.row.OBJTYPE == QLatin1String("VB.PictureBox") && !o.hasScale && o.innerUnit != ScaleUnit::Other)
        leave(m_byWidth, layout, object);
    if (o.innerUnit == ScaleUnit::Other || o.scaleOffset)
        leave(m_unscaled, layout, object);
    const LayoutObject& owner = layout.objects[o.owner];
    for (ResizeRule rule : AllResizeRules) {
        if (!plan.has(object, rule))
            continue;
        // The flags only ever turn on, so one object is enough to bring in a sentence and the
        // order of the calls doesn't matter.
        m_pixels = m_pixels || referenceUnit(layout, object) == ScaleUnit::Pixels ||
                   targetUnit(layout, object) == ScaleUnit::Pixels;
        // Mirrors where Statements writes a page test: for a line on any horizontal rule, since
        // both its ends are set apart, for other controls only when their Left moves.
        m_tabs = m_tabs || (rule == ResizeRule::KeepRightGap && followsTabPages(layout, object)) ||
                 (isVbLine(o) && factsOf(rule).horizontal && followsTabPages(layout, object));
        m_shares = m_shares || !plan.share(object, rule).whole();
        m_lines = m_lines || isVbLine(o);
        m_untypedContainers = m_untypedContainers || !owner.hasScale;
        m_onBars = m_onBars || stretchesWithForm(owner, factsOf(rule).horizontal);
    }
}

QStringList ProcedureNotes::header(const FormLayout& layout, const ClientSize& least) const {
    const LayoutObject& form = layout.objects.front();
    QStringList lines{
        QStringLiteral("' Written by Fenwold for %1 from %2.").arg(form.row.OBJNAME, layout.fileName),
        QStringLiteral("' Design client area %1 x %2 twips; the form is scaled in %3.")
            .arg(form.innerWidth)
            .arg(form.innerHeight)
            .arg(unitName(form.innerUnit)),
        QStringLiteral("' Each control keeps its distance from its owner's right or bottom edge, or its gap to it.")};
    if (form.fixedSize)
        lines.append(QStringLiteral("' The BorderStyle of %1 lets the user neither drag its border nor maximize it: "
                                    "only code changes its size.")
                         .arg(form.row.OBJNAME));
    QStringList limits;
    // A least size of 0 sets no limit: 4200 by 0 gives "Below 4200 twips wide", without "or".
    if (least.width > 0)
        limits.append(QStringLiteral("%1 twips wide").arg(least.width));
    if (least.height > 0)
        limits.append(QStringLiteral("%1 twips high").arg(least.height));
    if (!limits.isEmpty())
        lines.append(QStringLiteral("' Below %1 the controls stay as at that size, so no size is negative.")
                         .arg(limits.join(QStringLiteral(" or "))));
    if (m_onBars)
        lines.append(QStringLiteral("' Controls on a bar that VB aligns follow the form along the bar."));
    if (m_untypedContainers)
        lines.append(QStringLiteral("' Frames and other containers without ScaleMode place their children in twips."));
    if (m_pixels)
        lines.append(QStringLiteral("' Pixels are converted with Screen.TwipsPerPixelX and Screen.TwipsPerPixelY."));
    if (m_shares)
        lines.append(
            QStringLiteral("' Some controls take a share of their owner's growth (the plan's left/2, width*2/3...)."));
    if (m_lines)
        lines.append(QStringLiteral("' Lines have no Move: their ends X1, X2, Y1 and Y2 are set one by one."));
    if (m_tabs)
        lines.append(
            QStringLiteral("' Controls on hidden tab pages lie %1 twips to the left and keep that offset; one lies "
                           "there while it is left of its place in a tab control of no width.")
                .arg(HiddenTabOffset));
    if (!m_overlaps.isEmpty())
        lines.append(QStringLiteral("' As the form grows, this plan makes these controls overlap: %1").arg(m_overlaps));
    for (const LeftOut* kind : {&m_unsized, &m_unnamed, &m_aligned, &m_unscaled, &m_byWidth}) {
        if (kind->names.isEmpty())
            continue;
        const QStringList named = namesOnTwoLines(kind->title, kind->names);
        if (named.isEmpty())
            lines.append(countByType(kind->title, kind->types));
        else
            lines += named;
    }
    return lines;
}
