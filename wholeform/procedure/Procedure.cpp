#include "Procedure.h"

#include "CodePageText.h"
#include "LayoutAxis.h"
#include "ProcedureNotes.h"
#include "SiblingOverlaps.h"

#include "Failure.h"
#include "ObjectLabel.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString Indent = QStringLiteral("    ");

QString pixelsPerTwip(bool horizontal) {
    return horizontal ? QStringLiteral("Screen.TwipsPerPixelX") : QStringLiteral("Screen.TwipsPerPixelY");
}

// " - 705", " + 705" or nothing, with the amount in the given units.
QString minus(int64_t twips, const QString& divisor = {}) {
    if (twips == 0)
        return {};
    const QString amount =
        QString::number(twips < 0 ? -twips : twips) + (divisor.isEmpty() ? QString() : QStringLiteral(" / ") + divisor);
    return (twips < 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + amount;
}

// reference - twips, read in one unit and written in another.
QString expression(const QString& reference, ScaleUnit from, ScaleUnit to, int64_t twips, bool horizontal) {
    const QString perPixel = pixelsPerTwip(horizontal);
    if (from == to)
        return reference + minus(twips, to == ScaleUnit::Pixels ? perPixel : QString());
    if (from == ScaleUnit::Pixels)
        return reference + QStringLiteral(" * ") + perPixel + minus(twips);
    if (twips == 0)
        return reference + QStringLiteral(" / ") + perPixel;
    return QStringLiteral("(") + reference + minus(twips) + QStringLiteral(") / ") + perPixel;
}

QString literal(int64_t twips, ScaleUnit unit, bool horizontal) {
    return QString::number(twips) +
           (unit == ScaleUnit::Pixels ? QStringLiteral(" / ") + pixelsPerTwip(horizontal) : QString());
}

// The names the form's controls take, as VB compares them.
QSet<QString> takenNames(const FormLayout& layout) {
    QSet<QString> taken;
    for (size_t i = 1; i < layout.objects.size(); ++i)
        taken.insert(labelKey(layout.objects[i].row.OBJNAME));
    return taken;
}

// A name for a local variable that no control of the form uses.
QString freeName(const QSet<QString>& taken, const QString& wanted) {
    for (int n = 0;; ++n) {
        const QString name = n == 0 ? wanted : wanted + QString::number(n);
        if (!taken.contains(labelKey(name)))
            return name;
    }
}

// "(base)" where more than a product or quotient follows it.
QString grouped(const QString& base, bool additive) {
    return additive ? QStringLiteral("(") + base + u')' : base;
}

// The share of the growth as a factor: " / 2", " * 2 / 3".
QString factor(GrowthShare share) {
    return (share.numerator == 1 ? QString() : QStringLiteral(" * %1").arg(share.numerator)) +
           QStringLiteral(" / %1").arg(share.denominator);
}

// Where an object's edge ends up along one axis: the design place of its near or far edge (twips in its owner)
// and the share of the owner's growth that moves it.
struct EdgeMove {
    int64_t design = 0;
    GrowthShare share = WholeGrowth;
};

// Writes the statements of the controls: one per control, a Move where more than one of its Left, Top,
// Width and Height change; a line gets one assignment per end that moves.
class Statements {
public:
    Statements(const FormLayout& layout, const QString& formWidth, const QString& formHeight)
        : m_layout(layout), m_formWidth(formWidth), m_formHeight(formHeight) {}

    // The control's statements; none when the plan gives it no rule.
    QStringList of(size_t object, const Plan& plan) {
        if (isVbLine(m_layout.objects[object]))
            return lineOf(object, plan);
        std::array<QString, 4> shown, hidden;
        bool any = false;
        for (ResizeRule rule : AllResizeRules) {
            if (!plan.has(object, rule))
                continue;
            any = true;
            const size_t slot = moveArgumentIndex(factsOf(rule).property);
            const EdgeMove move{designValue(m_layout.objects[object], factsOf(rule).property),
                                plan.share(object, rule)};
            shown[slot] = value(object, rule, move, 0);
            hidden[slot] = rule == ResizeRule::KeepRightGap && followsTabPages(m_layout, object)
                               ? value(object, rule, move, HiddenTabOffset)
                               : shown[slot];
        }
        if (!any)
            return {};
        if (shown == hidden)
            return {change(object, shown)};
        return {pageTest(object, plan, QStringLiteral("Left")) + change(object, hidden) + QStringLiteral(" Else ") +
                change(object, shown)};
    }

    bool usesWidth() const { return m_usedWidth; }
    bool usesHeight() const { return m_usedHeight; }

private:
    // A bar that VB stretches along the form has the form's size less a constant along that axis, so its
    // children follow the form's own measure, which is held at the least size below it.
    bool byForm(size_t object, bool horizontal) const {
        const size_t owner = m_layout.objects[object].owner;
        return owner == 0 || stretchesWithForm(m_layout.objects[owner], horizontal);
    }

    // The design value of what the rule measures from, twips.
    int64_t designReference(size_t object, ResizeRule rule) const {
        const LayoutObject& form = m_layout.objects.front();
        if (byForm(object, factsOf(rule).horizontal))
            return factsOf(rule).horizontal ? form.innerWidth : form.innerHeight;
        return ownerReferenceTwips(m_layout, object, rule);
    }

    // What the property becomes: its design value and the share of the growth of the owner's reference, in the
    // units of the object; all of the growth reads as the reference less the design gap.
    QString value(size_t object, ResizeRule rule, const EdgeMove& move, int64_t extraTwips) {
        const LayoutObject& o = m_layout.objects[object];
        const size_t ownerIndex = o.owner;
        const LayoutObject& owner = m_layout.objects[ownerIndex];
        const bool horizontal = factsOf(rule).horizontal;
        QString reference;
        ScaleUnit from = referenceUnit(m_layout, object);
        if (byForm(object, horizontal)) {
            reference = horizontal ? m_formWidth : m_formHeight;
            (horizontal ? m_usedWidth : m_usedHeight) = true;
            from = m_layout.objects.front().innerUnit;
        } else {
            reference = codeName(m_layout, ownerIndex) + u'.' + (owner.hasScale ? QStringLiteral("Scale") : QString()) +
                        sizePropertyName(factsOf(rule).ownerProperty);
        }
        const ScaleUnit to = targetUnit(m_layout, object);
        const int64_t start = move.design - extraTwips;
        const int64_t designRef = designReference(object, rule);
        if (move.share.whole())
            return expression(reference, from, to, designRef - start, horizontal);
        // (R - K) * n / d with K = R0 - v0 * d / n is v0 + (R - R0) * n / d, as a centred control's (W - 1200) / 2;
        // where that K is no whole number, or less than nothing, the design value follows the share of the growth.
        const GrowthShare share = move.share;
        const int64_t scaled = start * share.denominator;
        const bool exact = scaled % share.numerator == 0 && designRef - scaled / share.numerator >= 0;
        const int64_t k = exact ? designRef - scaled / share.numerator : designRef;
        const bool additive = k != 0 && (from == to || from == ScaleUnit::Pixels);
        QString text = grouped(expression(reference, from, to, k, horizontal), additive) + factor(share);
        if (!exact)
            text += minus(-start, to == ScaleUnit::Pixels ? pixelsPerTwip(horizontal) : QString());
        return text;
    }

    // "If NAME.PROPERTY < LOW Then ": a control of a hidden page lies HiddenTabOffset to the left of its place on
    // the page shown, and its shown Left never falls below its design Left less its share of the owner's whole
    // design reference (the Left it would have in an owner of no width). So it lies below that bound while hidden,
    // whatever the size, as long as it moved less than HiddenTabOffset to the right of it: the tab control itself
    // then shows a hidden page's controls.
    QString pageTest(size_t object, const Plan& plan, const QString& property) const {
        const LayoutObject& o = m_layout.objects[object];
        const GrowthShare move = plan.share(object, ResizeRule::KeepRightGap);
        const int64_t reference = designReference(object, ResizeRule::KeepRightGap);
        const int64_t low = shownLeft(o) - reference * move.numerator / move.denominator - HiddenTabRounding;
        return QStringLiteral("If ") + codeName(m_layout, object) + u'.' + property + QStringLiteral(" < ") +
               literal(low, targetUnit(m_layout, object), true) + QStringLiteral(" Then ");
    }

    // A line has no Move: its ends are assigned one by one, X1 and X2 across, Y1 and Y2 down; the near end moves by
    // the share that moves the line, the far end by that and the share that stretches it.
    QStringList lineOf(size_t object, const Plan& plan) {
        const LayoutObject& o = m_layout.objects[object];
        const QString name = codeName(m_layout, object);
        QStringList statements;
        for (const LayoutAxis* axis : {&Across, &Down}) {
            const GrowthShare move = plan.share(object, axis->position);
            const GrowthShare stretch = plan.share(object, axis->size);
            if (move.none() && stretch.none())
                continue;
            const bool reversed = axis->horizontal ? o.leftward : o.upward;
            const QString nearEnd = axis->horizontal ? (reversed ? QStringLiteral("X2") : QStringLiteral("X1"))
                                                     : (reversed ? QStringLiteral("Y2") : QStringLiteral("Y1"));
            const QString farEnd = axis->horizontal ? (reversed ? QStringLiteral("X1") : QStringLiteral("X2"))
                                                    : (reversed ? QStringLiteral("Y1") : QStringLiteral("Y2"));
            const AxisExtent e = axisExtent(o, *axis);
            const bool paged = axis->horizontal && followsTabPages(m_layout, object);
            const auto assign = [&](const QString& end, const EdgeMove& edge) {
                const QString shown =
                    name + u'.' + end + QStringLiteral(" = ") + value(object, axis->position, edge, 0);
                if (!paged)
                    return shown;
                return pageTest(object, plan, nearEnd) + name + u'.' + end + QStringLiteral(" = ") +
                       value(object, axis->position, edge, HiddenTabOffset) + QStringLiteral(" Else ") + shown;
            };
            if (!move.none())
                statements.append(assign(nearEnd, {e.start, move}));
            statements.append(assign(farEnd, {e.end(), move.none() ? stretch : move + stretch}));
        }
        return statements;
    }

    QString change(size_t object, const std::array<QString, 4>& values) const {
        const QString name = codeName(m_layout, object);
        const auto changed = std::count_if(values.begin(), values.end(), [](const QString& v) { return !v.isEmpty(); });
        if (changed == 1) {
            const size_t slot =
                size_t(std::find_if(values.begin(), values.end(), [](const QString& v) { return !v.isEmpty(); }) -
                       values.begin());
            return name + u'.' + sizePropertyName(MoveArguments[slot]) + QStringLiteral(" = ") + values[slot];
        }
        // One Move repaints the control once, and a container gets one Resize event instead of two.
        size_t last = 3;
        while (values[last].isEmpty())
            --last;
        QStringList arguments;
        for (size_t slot = 0; slot <= last; ++slot)
            arguments.append(values[slot].isEmpty() ? name + u'.' + sizePropertyName(MoveArguments[slot])
                                                    : values[slot]);
        return name + QStringLiteral(".Move ") + arguments.join(QStringLiteral(", "));
    }

    const FormLayout& m_layout;
    const QString m_formWidth;
    const QString m_formHeight;
    bool m_usedWidth = false;
    bool m_usedHeight = false;
};

void requireFollowable(const FormLayout& layout, size_t object, const Plan& plan) {
    for (ResizeRule rule : AllResizeRules) {
        if (!plan.has(object, rule))
            continue;
        const QString refusal = refusalText(layout, object, rule);
        if (!refusal.isEmpty())
            throw Failure(
                Failure::InvalidArgument,
                QCoreApplication::translate("fenwold-layout", "プロシージャの呼び出し、または引数が不正です: %1: %2")
                    .arg(codeName(layout, object), refusal));
    }
}

} // namespace

QString writeProcedure(const FormLayout& layout, const Plan& plan) {
    const LayoutObject& form = layout.objects.front();
    const QSet<QString> taken = takenNames(layout);
    const QString width = freeName(taken, QStringLiteral("W"));
    const QString height = freeName(taken, QStringLiteral("H"));
    Statements statements(layout, width, height);
    QStringList body;
    ProcedureNotes notes;
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        requireFollowable(layout, i, plan);
        notes.take(layout, i, plan);
        for (const QString& statement : statements.of(i, plan))
            body.append(Indent + statement);
    }

    notes.setOverlaps(overlappingSiblingsText(layout, plan));
    const ClientSize least = minimumClient(layout, plan);
    QStringList lines{QStringLiteral("Private Sub %1()").arg(resizeProcedureName(layout))};
    for (const QString& line : notes.header(layout, least))
        lines.append(Indent + line);
    // The file's name comes from the disk and a left-out name may be undecodable: the comments hold only what
    // the form's code page can write, as the names in the code do.
    for (QString& line : lines)
        line = asWritableIn(line, layout.codePage);
    QStringList declared;
    if (statements.usesWidth())
        declared.append(width + QStringLiteral(" As Single"));
    if (statements.usesHeight())
        declared.append(height + QStringLiteral(" As Single"));
    if (!declared.isEmpty())
        lines.append(Indent + QStringLiteral("Dim ") + declared.join(QStringLiteral(", ")));
    lines.append(Indent + QStringLiteral("If Me.WindowState = vbMinimized Then Exit Sub"));
    // Below the least size every control is laid out as at that size, so the layout depends on the size alone
    // and never on the sizes the user dragged through.
    const auto measure = [&](const QString& name, const QString& property, int64_t leastTwips, bool horizontal) {
        lines.append(Indent + name + QStringLiteral(" = Me.") + property);
        if (leastTwips > 0) {
            const QString floor = literal(leastTwips, form.innerUnit, horizontal);
            lines.append(Indent + QStringLiteral("If ") + name + QStringLiteral(" < ") + floor +
                         QStringLiteral(" Then ") + name + QStringLiteral(" = ") + floor);
        }
    };
    if (statements.usesWidth())
        measure(width, QStringLiteral("ScaleWidth"), least.width, true);
    if (statements.usesHeight())
        measure(height, QStringLiteral("ScaleHeight"), least.height, false);
    lines += body;
    lines.append(QStringLiteral("End Sub"));
    return lines.join(LineEnd) + LineEnd;
}
