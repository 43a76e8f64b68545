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

#include <array>
#include <charconv>

namespace {

// The procedure is one text appended to, not lines joined: a form of many objects writes one or two statements
// per object, and a QString per piece of them cost more than all the rest.
const QLatin1String LineEnd("\r\n");
const QLatin1String Indent("    ");

QLatin1String pixelsPerTwip(bool horizontal) {
    return horizontal ? QLatin1String("Screen.TwipsPerPixelX") : QLatin1String("Screen.TwipsPerPixelY");
}

void appendNumber(QString& out, int64_t number) {
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out += QLatin1String(digits.data(), end);
}

// " - 705", " + 705" or nothing, with the amount in the given units.
void appendMinus(QString& out, int64_t twips, QLatin1String divisor = {}) {
    if (twips == 0)
        return;
    out += twips < 0 ? QLatin1String(" + ") : QLatin1String(" - ");
    appendNumber(out, twips < 0 ? -twips : twips);
    if (!divisor.isEmpty()) {
        out += QLatin1String(" / ");
        out += divisor;
    }
}

// What a value is measured from: a local holding the form's size, or an owner's property ("fra(2).ScaleWidth").
struct Reference {
    QString object;
    QLatin1String scale;
    QString property;
};

void appendReference(QString& out, const Reference& reference) {
    out += reference.object;
    if (reference.property.isEmpty())
        return;
    out += u'.';
    out += reference.scale;
    out += reference.property;
}

// reference - twips, read in one unit and written in another.
void appendExpression(QString& out, const Reference& reference, ScaleUnit from, ScaleUnit to, int64_t twips,
                      bool horizontal) {
    const QLatin1String perPixel = pixelsPerTwip(horizontal);
    if (from == to) {
        appendReference(out, reference);
        appendMinus(out, twips, to == ScaleUnit::Pixels ? perPixel : QLatin1String());
    } else if (from == ScaleUnit::Pixels) {
        appendReference(out, reference);
        out += QLatin1String(" * ");
        out += perPixel;
        appendMinus(out, twips);
    } else if (twips == 0) {
        appendReference(out, reference);
        out += QLatin1String(" / ");
        out += perPixel;
    } else {
        out += u'(';
        appendReference(out, reference);
        appendMinus(out, twips);
        out += QLatin1String(") / ");
        out += perPixel;
    }
}

void appendLiteral(QString& out, int64_t twips, ScaleUnit unit, bool horizontal) {
    appendNumber(out, twips);
    if (unit == ScaleUnit::Pixels) {
        out += QLatin1String(" / ");
        out += pixelsPerTwip(horizontal);
    }
}

QString literal(int64_t twips, ScaleUnit unit, bool horizontal) {
    QString text;
    appendLiteral(text, twips, unit, horizontal);
    return text;
}

// Whether folding the name could give one of freeName's: a letter and digits. Folding every name of a form costs
// more than the rest of the procedure; a name outside ASCII may fold into ASCII, so it is folded.
bool mayBeLocal(const QString& name) {
    bool shaped = !name.isEmpty();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return true;
        shaped = shaped && (i == 0 ? (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') : c >= u'0' && c <= u'9');
    }
    return shaped;
}

// The names of the form's controls that freeName could want, as VB compares them.
QSet<QString> takenNames(const FormLayout& layout) {
    QSet<QString> taken;
    for (size_t i = 1; i < layout.objects.size(); ++i)
        if (mayBeLocal(layout.objects[i].row.OBJNAME))
            taken.insert(labelKey(layout.objects[i].row.OBJNAME));
    return taken;
}

// A name for a local variable that no control of the form uses: the wanted letter, else it and a number.
QString freeName(const QSet<QString>& taken, const QString& wanted) {
    for (int n = 0;; ++n) {
        const QString name = n == 0 ? wanted : wanted + QString::number(n);
        if (!taken.contains(labelKey(name)))
            return name;
    }
}

// The share of the growth as a factor: " / 2", " * 2 / 3".
void appendFactor(QString& out, GrowthShare share) {
    if (share.numerator != 1) {
        out += QLatin1String(" * ");
        appendNumber(out, share.numerator);
    }
    out += QLatin1String(" / ");
    appendNumber(out, share.denominator);
}

// Where an object's edge ends up along one axis: the design place of its near or far edge (twips in its owner)
// and the share of the owner's growth that moves it.
struct EdgeMove {
    int64_t design = 0;
    GrowthShare share = WholeGrowth;
};

// The rule that assigns each of Move's arguments.
constexpr std::array<ResizeRule, 4> rulesByMoveArgument() {
    std::array<ResizeRule, 4> rules{};
    for (const RuleFacts& facts : RuleTable)
        rules[moveArgumentIndex(facts.property)] = facts.rule;
    return rules;
}
constexpr std::array<ResizeRule, 4> RuleOfMoveArgument = rulesByMoveArgument();

// Writes the statements of the controls: one per control, a Move where more than one of its Left, Top,
// Width and Height change; a line gets one assignment per end that moves.
class Statements {
public:
    Statements(const FormLayout& layout, const QString& formWidth, const QString& formHeight)
        : m_layout(layout), m_formWidth(formWidth), m_formHeight(formHeight) {}

    // Appends the control's statements, each indented and ended; none when the plan gives it no rule.
    void write(size_t object, const Plan& plan, QString& out) {
        if (plan.rules[object] == 0)
            return;
        m_name = codeName(m_layout, object);
        if (isVbLine(m_layout.objects[object])) {
            writeLine(object, plan, out);
            return;
        }
        out += Indent;
        if (!plan.has(object, ResizeRule::KeepRightGap) || !followsTabPages(m_layout, object)) {
            change(object, plan, 0, out);
            out += LineEnd;
            return;
        }
        QString shown, hidden;
        change(object, plan, 0, shown);
        change(object, plan, HiddenTabOffset, hidden);
        if (shown != hidden) {
            pageTest(object, plan, QLatin1String("Left"), out);
            out += hidden;
            out += QLatin1String(" Else ");
        }
        out += shown;
        out += LineEnd;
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
    // units of the object; all of the growth reads as the reference less the design gap. extraTwips moves the
    // near edge of a control of a hidden tab page to the left.
    void value(size_t object, ResizeRule rule, const EdgeMove& move, int64_t extraTwips, QString& out) {
        const LayoutObject& o = m_layout.objects[object];
        const size_t ownerIndex = o.owner;
        const LayoutObject& owner = m_layout.objects[ownerIndex];
        const bool horizontal = factsOf(rule).horizontal;
        Reference reference;
        ScaleUnit from = referenceUnit(m_layout, object);
        if (byForm(object, horizontal)) {
            reference.object = horizontal ? m_formWidth : m_formHeight;
            (horizontal ? m_usedWidth : m_usedHeight) = true;
            from = m_layout.objects.front().innerUnit;
        } else {
            reference = {codeName(m_layout, ownerIndex), owner.hasScale ? QLatin1String("Scale") : QLatin1String(),
                         sizePropertyName(factsOf(rule).ownerProperty)};
        }
        const ScaleUnit to = targetUnit(m_layout, object);
        const int64_t start = move.design - extraTwips;
        const int64_t designRef = designReference(object, rule);
        if (move.share.whole()) {
            appendExpression(out, reference, from, to, designRef - start, horizontal);
            return;
        }
        // (R - K) * n / d with K = R0 - v0 * d / n is v0 + (R - R0) * n / d, as a centred control's (W - 1200) / 2;
        // where that K is no whole number, or less than nothing, the design value follows the share of the growth.
        const GrowthShare share = move.share;
        const int64_t scaled = start * share.denominator;
        const bool exact = scaled % share.numerator == 0 && designRef - scaled / share.numerator >= 0;
        const int64_t k = exact ? designRef - scaled / share.numerator : designRef;
        // "(reference - K)" where more than a product or quotient follows it.
        const bool additive = k != 0 && (from == to || from == ScaleUnit::Pixels);
        if (additive)
            out += u'(';
        appendExpression(out, reference, from, to, k, horizontal);
        if (additive)
            out += u')';
        appendFactor(out, share);
        if (!exact)
            appendMinus(out, -start, to == ScaleUnit::Pixels ? pixelsPerTwip(horizontal) : QLatin1String());
    }

    // "If NAME.PROPERTY < LOW Then ": a control of a hidden page lies HiddenTabOffset to the left of its place on
    // the page shown, and its shown Left never falls below its design Left less its share of the owner's whole
    // design reference (the Left it would have in an owner of no width). So it lies below that bound while hidden,
    // whatever the size, as long as it moved less than HiddenTabOffset to the right of it: the tab control itself
    // then shows a hidden page's controls.
    void pageTest(size_t object, const Plan& plan, QLatin1String property, QString& out) const {
        const LayoutObject& o = m_layout.objects[object];
        const GrowthShare move = plan.share(object, ResizeRule::KeepRightGap);
        const int64_t reference = designReference(object, ResizeRule::KeepRightGap);
        const int64_t low = shownLeft(o) - reference * move.numerator / move.denominator - HiddenTabRounding;
        out += QLatin1String("If ");
        out += m_name;
        out += u'.';
        out += property;
        out += QLatin1String(" < ");
        appendLiteral(out, low, targetUnit(m_layout, object), true);
        out += QLatin1String(" Then ");
    }

    // A line has no Move: its ends are assigned one by one, X1 and X2 across, Y1 and Y2 down; the near end moves by
    // the share that moves the line, the far end by that and the share that stretches it.
    void writeLine(size_t object, const Plan& plan, QString& out) {
        const LayoutObject& o = m_layout.objects[object];
        for (const LayoutAxis* axis : {&Across, &Down}) {
            const GrowthShare move = plan.share(object, axis->position);
            const GrowthShare stretch = plan.share(object, axis->size);
            if (move.none() && stretch.none())
                continue;
            const bool reversed = axis->horizontal ? o.leftward : o.upward;
            const QLatin1String nearEnd =
                axis->horizontal ? QLatin1String(reversed ? "X2" : "X1") : QLatin1String(reversed ? "Y2" : "Y1");
            const QLatin1String farEnd =
                axis->horizontal ? QLatin1String(reversed ? "X1" : "X2") : QLatin1String(reversed ? "Y1" : "Y2");
            const AxisExtent e = axisExtent(o, *axis);
            const bool paged = axis->horizontal && followsTabPages(m_layout, object);
            const auto assign = [&](QLatin1String end, const EdgeMove& edge) {
                out += Indent;
                if (paged) {
                    pageTest(object, plan, nearEnd, out);
                    assignment(object, axis->position, end, edge, HiddenTabOffset, out);
                    out += QLatin1String(" Else ");
                }
                assignment(object, axis->position, end, edge, 0, out);
                out += LineEnd;
            };
            if (!move.none())
                assign(nearEnd, {e.start, move});
            assign(farEnd, {e.end(), move.none() ? stretch : move + stretch});
        }
    }

    // "NAME.PROPERTY = VALUE"
    void assignment(size_t object, ResizeRule rule, QLatin1String property, const EdgeMove& move, int64_t extraTwips,
                    QString& out) {
        out += m_name;
        out += u'.';
        out += property;
        out += QLatin1String(" = ");
        value(object, rule, move, extraTwips, out);
    }

    // The assignment of the one property the plan changes, else a Move up to the last it changes; extraTwips moves
    // the Left of a control of a hidden tab page.
    void change(size_t object, const Plan& plan, int64_t extraTwips, QString& out) {
        const auto planned = [&](size_t slot) { return plan.has(object, RuleOfMoveArgument[slot]); };
        const auto argument = [&](size_t slot) {
            const ResizeRule rule = RuleOfMoveArgument[slot];
            const SizeProperty property = factsOf(rule).property;
            value(object, rule, {designValue(m_layout.objects[object], property), plan.share(object, rule)},
                  rule == ResizeRule::KeepRightGap ? extraTwips : 0, out);
        };
        size_t changed = 0, last = 0;
        for (size_t slot = 0; slot < MoveArguments.size(); ++slot)
            if (planned(slot)) {
                ++changed;
                last = slot;
            }
        out += m_name;
        if (changed == 1) {
            out += u'.';
            out += sizePropertyName(MoveArguments[last]);
            out += QLatin1String(" = ");
            argument(last);
            return;
        }
        // One Move repaints the control once, and a container gets one Resize event instead of two.
        out += QLatin1String(".Move ");
        for (size_t slot = 0; slot <= last; ++slot) {
            if (slot > 0)
                out += QLatin1String(", ");
            if (planned(slot)) {
                argument(slot);
            } else {
                out += m_name;
                out += u'.';
                out += sizePropertyName(MoveArguments[slot]);
            }
        }
    }

    const FormLayout& m_layout;
    const QString m_formWidth;
    const QString m_formHeight;
    // The name of the control being written.
    QString m_name;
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
    QString body;
    ProcedureNotes notes;
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        requireFollowable(layout, i, plan);
        notes.take(layout, i, plan);
        statements.write(i, plan, body);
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
    QString text;
    qsizetype size = body.size() + 16;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += LineEnd;
    }
    text += body;
    text += QLatin1String("End Sub");
    text += LineEnd;
    return text;
}
