#include "Procedure.h"

#include "CodePageText.h"
#include "ProcedureHeader.h"
#include "SiblingOverlaps.h"

#include "Failure.h"

#include <QCoreApplication>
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

// A name for a local variable that no object of the form uses, as VB compares names: without letter case.
QString freeName(const FormLayout& layout, const QString& wanted) {
    for (int n = 0;; ++n) {
        const QString name = n == 0 ? wanted : wanted + QString::number(n);
        const bool taken = std::any_of(layout.objects.begin() + 1, layout.objects.end(), [&](const LayoutObject& o) {
            return o.row.OBJNAME.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!taken)
            return name;
    }
}

// Writes the statements of the controls: one per control, a Move where more than one of its Left, Top,
// Width and Height change.
class Statements {
public:
    Statements(const FormLayout& layout, const QString& formWidth, const QString& formHeight)
        : m_layout(layout), m_formWidth(formWidth), m_formHeight(formHeight) {}

    // The control's statement; empty when the plan gives it no rule.
    QString of(size_t object, const Plan& plan) {
        std::array<QString, 4> shown, hidden;
        bool any = false;
        for (ResizeRule rule : AllResizeRules) {
            if (!plan.has(object, rule))
                continue;
            any = true;
            const size_t slot = size_t(ruleProperty(rule));
            shown[slot] = value(object, rule, 0);
            hidden[slot] = rule == ResizeRule::KeepRightGap && followsTabPages(m_layout, object)
                               ? value(object, rule, HiddenTabOffset)
                               : shown[slot];
        }
        if (!any)
            return {};
        if (shown == hidden)
            return change(object, shown);
        // The tab control moves the controls of hidden pages; whichever page is shown, each stays on its own.
        return QStringLiteral("If ") + codeName(m_layout, object) + QStringLiteral(".Left < ") +
               literal(-HiddenTabOffset / 2, targetUnit(m_layout, object), true) + QStringLiteral(" Then ") +
               change(object, hidden) + QStringLiteral(" Else ") + change(object, shown);
    }

    bool usesWidth() const { return m_usedWidth; }
    bool usesHeight() const { return m_usedHeight; }

private:
    // What the property becomes: the owner's reference less the design gap, in the units of the object.
    QString value(size_t object, ResizeRule rule, int64_t extraTwips) {
        const LayoutObject& o = m_layout.objects[object];
        const size_t ownerIndex = o.owner;
        const LayoutObject& owner = m_layout.objects[ownerIndex];
        const bool horizontal = isHorizontal(rule);
        int64_t designValue = 0;
        switch (rule) {
        case ResizeRule::KeepWidthGap:
            designValue = o.row.OBJWIDTH;
            break;
        case ResizeRule::KeepHeightGap:
            designValue = o.row.OBJHEIGHT;
            break;
        case ResizeRule::KeepRightGap:
            designValue = shownLeft(o);
            break;
        case ResizeRule::KeepBottomGap:
            designValue = o.row.OBJTOP;
            break;
        }
        // A bar that VB stretches along the form has the form's size less a constant along that axis, so its
        // children follow the form's own measure, which is held at the least size below it.
        const bool byForm = ownerIndex == 0 || stretchesWithForm(owner, horizontal);
        QString reference;
        ScaleUnit from = referenceUnit(m_layout, object);
        int64_t gap = ownerReferenceTwips(m_layout, object, rule) - designValue + extraTwips;
        if (byForm) {
            const LayoutObject& form = m_layout.objects.front();
            reference = horizontal ? m_formWidth : m_formHeight;
            (horizontal ? m_usedWidth : m_usedHeight) = true;
            from = form.innerUnit;
            gap = (horizontal ? form.innerWidth : form.innerHeight) - designValue + extraTwips;
        } else {
            reference = codeName(m_layout, ownerIndex) + u'.' +
                        (owner.hasScale ? (horizontal ? QStringLiteral("ScaleWidth") : QStringLiteral("ScaleHeight"))
                                        : (horizontal ? QStringLiteral("Width") : QStringLiteral("Height")));
        }
        return expression(reference, from, targetUnit(m_layout, object), gap, horizontal);
    }

    QString change(size_t object, const std::array<QString, 4>& values) const {
        const QString name = codeName(m_layout, object);
        static const std::array<QString, 4> properties{QStringLiteral("Left"), QStringLiteral("Top"),
                                                       QStringLiteral("Width"), QStringLiteral("Height")};
        const auto changed = std::count_if(values.begin(), values.end(), [](const QString& v) { return !v.isEmpty(); });
        if (changed == 1) {
            const size_t slot =
                size_t(std::find_if(values.begin(), values.end(), [](const QString& v) { return !v.isEmpty(); }) -
                       values.begin());
            return name + u'.' + properties[slot] + QStringLiteral(" = ") + values[slot];
        }
        // One Move repaints the control once, and a container gets one Resize event instead of two.
        size_t last = 3;
        while (values[last].isEmpty())
            --last;
        QStringList arguments;
        for (size_t slot = 0; slot <= last; ++slot)
            arguments.append(values[slot].isEmpty() ? name + u'.' + properties[slot] : values[slot]);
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
        const QString refusal = ruleRefusal(layout, object, rule);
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
    const QString width = freeName(layout, QStringLiteral("W"));
    const QString height = freeName(layout, QStringLiteral("H"));
    Statements statements(layout, width, height);
    QStringList body;
    ProcedureNotes notes;
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        requireFollowable(layout, i, plan);
        notes.take(layout, i, plan);
        const QString statement = statements.of(i, plan);
        if (!statement.isEmpty())
            body.append(Indent + statement);
    }

    notes.setOverlaps(overlappingSiblingsText(layout, plan));
    const MinimumClient least = minimumClient(layout, plan);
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
