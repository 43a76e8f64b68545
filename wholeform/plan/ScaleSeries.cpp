#include "ScaleSeries.h"

#include "LayoutAxis.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// How far a mark may lie off its step, as a part of the step: what a hand misses by.
constexpr double StepSlack = 0.12;
// A scale has at least this many marks and divides its chart in at most MostSteps steps.
constexpr int64_t LeastMarks = 4;
constexpr int64_t MostSteps = 20;
// A chart's axis starts and ends this close to the chart's ends.
constexpr int64_t EdgeTwips = 30;
// What a hand misses by: a mark drawn this far into its chart still lies beside it.
constexpr int64_t HandTwips = 120;
// A caption between the marks moves by its place rounded to this part of a step.
constexpr int64_t PartsOfStep = 10;

// What a scale measures: a sibling that grows along the axis, or the owner's inside (object SIZE_MAX).
struct Chart {
    size_t object = SIZE_MAX;
    AxisExtent e;
    GrowthShare move = NoGrowth;
    GrowthShare widen = WholeGrowth;
};

struct Mark {
    size_t object = 0;
    AxisExtent e;
    double at() const { return double(e.start) + double(e.length) / 2; }
};

// A row of marks measured against a chart: the step each mark stands on, of `steps`.
struct Scale {
    const Chart* chart = nullptr;
    int64_t steps = 0;
    std::vector<std::pair<Mark, int64_t>> marks;
};

bool isCaption(const LayoutObject& o) {
    return o.row.OBJTYPE == u"VB.Label";
}

// What a program draws a chart in: a picture box, or a chart or graph control.
bool drawsCharts(const LayoutObject& o) {
    const QString& type = o.row.OBJTYPE;
    return type == u"VB.PictureBox" || type.contains(u"Chart", Qt::CaseInsensitive) ||
           type.contains(u"Graph", Qt::CaseInsensitive) || type.contains(u"Plot", Qt::CaseInsensitive);
}

int64_t overlap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
    return std::min(a1, b1) - std::max(a0, b0);
}

// Level across: most of the thinner lies beside the other (a line as thin as drawn, inside it).
bool level(const AxisExtent& a, const AxisExtent& b) {
    const int64_t common = overlap(a.crossStart, a.crossEnd(), b.crossStart, b.crossEnd());
    return common >= 0 && 2 * common >= std::min(a.crossLength, b.crossLength);
}

// The chart's growth at a place along it: the part that moves its near edge and that of its widening there.
std::optional<GrowthShare> shareAt(const Chart& c, int64_t numerator, int64_t denominator) {
    const int64_t top = int64_t(c.move.numerator) * c.widen.denominator * denominator +
                        int64_t(c.widen.numerator) * c.move.denominator * numerator;
    const int64_t bottom = int64_t(c.move.denominator) * c.widen.denominator * denominator;
    if (top == 0)
        return NoGrowth;
    return growthShare(top, bottom);
}

void moveBy(Plan& plan, size_t object, const LayoutAxis& axis, std::optional<GrowthShare> share) {
    if (!share)
        return;
    plan.remove(object, axis.position);
    if (!share->none())
        plan.add(object, axis.position, *share);
}

// The steps a row of marks stands on along the chart: the fewest whose marks fill most of them, with a mark at
// both ends unless the chart is the owner's inside (a grid drawn between its borders).
std::optional<Scale> scaleOf(const std::vector<Mark>& row, const Chart& c) {
    const double length = double(c.e.length);
    if (c.e.length <= 0 || int64_t(row.size()) < LeastMarks)
        return std::nullopt;
    const bool ends = c.object != SIZE_MAX;
    for (int64_t steps = 2; steps <= MostSteps; ++steps) {
        std::vector<const Mark*> on(size_t(steps) + 1, nullptr);
        for (const Mark& m : row) {
            const double place = (m.at() - double(c.e.start)) / length * double(steps);
            const int64_t k = std::llround(place);
            if (k >= 0 && k <= steps && std::abs(place - double(k)) <= StepSlack && !on[size_t(k)])
                on[size_t(k)] = &m;
        }
        const int64_t found = std::count_if(on.begin(), on.end(), [](const Mark* m) { return m != nullptr; });
        if (found < LeastMarks || 2 * found < steps + 2 || (ends && (!on.front() || !on.back())))
            continue;
        // Marks stand apart: a step is at least twice the longest, unlike a stack of captions.
        int64_t longest = 0;
        for (const Mark* m : on)
            longest = m ? std::max(longest, m->e.length) : longest;
        if (2 * longest * steps > c.e.length)
            continue;
        // Few others of the row lie between the marks (a title, a unit): a stack of captions does not pass for a scale.
        const double first = on.front() ? on.front()->at() : double(c.e.start);
        const double last = on.back() ? on.back()->at() : double(c.e.end());
        const int64_t between = std::count_if(row.begin(), row.end(), [&](const Mark& m) {
            return m.at() > first && m.at() < last && std::find(on.begin(), on.end(), &m) == on.end();
        });
        if (2 * between > found)
            continue;
        Scale s{&c, steps, {}};
        for (size_t k = 0; k < on.size(); ++k)
            if (on[k])
                s.marks.emplace_back(*on[k], int64_t(k));
        return s;
    }
    return std::nullopt;
}

// The marks of a row that lie on one side of a sibling chart across, give or take what a hand misses by; all of them
// for the owner's inside.
std::vector<Mark> besideChart(const std::vector<Mark>& row, const Chart& c, bool before) {
    if (c.object == SIZE_MAX)
        return before ? row : std::vector<Mark>{};
    std::vector<Mark> found;
    for (const Mark& m : row)
        if (before ? m.e.crossEnd() <= c.e.crossStart + HandTwips : m.e.crossStart >= c.e.crossEnd() - HandTwips)
            found.push_back(m);
    return found;
}

int64_t distanceAcross(const std::vector<Mark>& row, const Chart& c) {
    if (c.object == SIZE_MAX)
        return INT64_MAX;
    int64_t nearest = INT64_MAX;
    for (const Mark& m : row)
        nearest = std::min(nearest, std::max(c.e.crossStart - m.e.crossEnd(), m.e.crossStart - c.e.crossEnd()));
    return nearest;
}

// The ticks of a scale keep to the side of their chart across as the chart moves or grows there, those on its
// corners too, which do not lie in its way; captions there are pushed along as any sibling is.
void keepBesideChart(const FormLayout& layout, Plan& plan, const Scale& s, const LayoutAxis& axis) {
    const Chart& c = *s.chart;
    if (c.object == SIZE_MAX)
        return;
    const LayoutAxis& cross = axis.horizontal ? Down : Across;
    const Chart across{c.object, {}, plan.share(c.object, cross.position), plan.share(c.object, cross.size)};
    const auto follow = [&](const Mark& m) {
        const bool after = m.e.crossStart >= c.e.crossEnd() - HandTwips;
        if (isVbLine(layout.objects[m.object]) && (after || m.e.crossEnd() <= c.e.crossStart + HandTwips) &&
            !plan.has(m.object, cross.size) && mayFollow(layout, m.object, cross.position))
            moveBy(plan, m.object, cross, shareAt(across, after ? 1 : 0, 1));
    };
    for (const auto& [m, k] : s.marks)
        follow(m);
}

void spreadAlong(const FormLayout& layout, const std::vector<size_t>& children, Plan& plan, const LayoutAxis& axis,
                 bool ownerGrows) {
    const int64_t ownerLength = ownerReferenceTwips(layout, children.front(), axis.size);
    std::vector<Chart> charts;
    // A grid is drawn inside a picture box or a frame; lines across a whole form are the program's own.
    if (ownerGrows && ownerLength > 0 && layout.objects[children.front()].owner != 0)
        charts.push_back(Chart{SIZE_MAX, AxisExtent{0, ownerLength, 0, 0}, NoGrowth, WholeGrowth});
    for (size_t child : children) {
        const LayoutObject& o = layout.objects[child];
        if (plan.has(child, axis.size) && !onHiddenTabPage(o) && drawsCharts(o))
            charts.push_back(
                Chart{child, axisExtent(o, axis), plan.share(child, axis.position), plan.share(child, axis.size)});
    }
    if (charts.empty())
        return;
    // A line beside a chart and as long as it is an axis of it (the edge of a scale): it grows with it.
    for (size_t child : children) {
        const LayoutObject& o = layout.objects[child];
        const AxisExtent e = axisExtent(o, axis);
        if (!isVbLine(o) || e.length <= 0 || plan.has(child, axis.size) || onHiddenTabPage(o) ||
            !mayFollow(layout, child, axis.size))
            continue;
        for (const Chart& c : charts) {
            const bool outside =
                e.crossStart >= c.e.crossEnd() - EdgeTwips || e.crossEnd() <= c.e.crossStart + EdgeTwips;
            if (c.object == SIZE_MAX || std::abs(e.start - c.e.start) > EdgeTwips ||
                std::abs(e.end() - c.e.end()) > EdgeTwips || !outside ||
                (!c.move.none() && !mayFollow(layout, child, axis.position)))
                continue;
            moveBy(plan, child, axis, c.move);
            plan.add(child, axis.size, c.widen);
            break;
        }
    }
    // The marks: captions and lines that stay the same size along the axis, in rows of one type level across.
    std::vector<Mark> marks;
    for (size_t child : children) {
        const LayoutObject& o = layout.objects[child];
        if ((isCaption(o) || isVbLine(o)) && !plan.has(child, axis.size) && !onHiddenTabPage(o) &&
            mayFollow(layout, child, axis.position))
            marks.push_back(Mark{child, axisExtent(o, axis)});
    }
    const auto& objects = layout.objects;
    std::stable_sort(marks.begin(), marks.end(), [&](const Mark& a, const Mark& b) {
        const QString &ta = objects[a.object].row.OBJTYPE, &tb = objects[b.object].row.OBJTYPE;
        return ta != tb ? ta < tb : a.e.crossStart < b.e.crossStart;
    });
    std::vector<std::vector<Mark>> rows;
    for (const Mark& m : marks) {
        if (rows.empty() || objects[rows.back().back().object].row.OBJTYPE != objects[m.object].row.OBJTYPE ||
            !level(rows.back().back().e, m.e))
            rows.emplace_back();
        rows.back().push_back(m);
    }
    std::vector<Scale> scales;
    for (const std::vector<Mark>& row : rows) {
        std::optional<Scale> best;
        int64_t bestDistance = INT64_MAX;
        for (const Chart& c : charts) {
            // Grids inside an owner are lines; captions there are no scale.
            if ((c.object == SIZE_MAX && !isVbLine(objects[row.front().object])))
                continue;
            for (const bool before : {true, false}) {
                const std::vector<Mark> side = besideChart(row, c, before);
                std::optional<Scale> s = scaleOf(side, c);
                const int64_t distance = distanceAcross(side, c);
                if (s && (!best || distance < bestDistance)) {
                    best = std::move(s);
                    bestDistance = distance;
                }
            }
        }
        if (best)
            scales.push_back(std::move(*best));
    }
    std::vector<char> onScale(objects.size(), 0);
    for (const Scale& s : scales)
        for (const auto& [m, k] : s.marks) {
            moveBy(plan, m.object, axis, shareAt(*s.chart, k, s.steps));
            onScale[m.object] = 1;
        }
    // Captions and lines between the marks of a scale, level with them and shorter than a step: its title, its unit.
    for (const Scale& s : scales) {
        const int64_t step = s.chart->e.length / s.steps;
        int64_t crossStart = INT64_MAX, crossEnd = INT64_MIN;
        for (const auto& [m, k] : s.marks) {
            crossStart = std::min(crossStart, m.e.crossStart);
            crossEnd = std::max(crossEnd, m.e.crossEnd());
        }
        const double first = s.marks.front().first.at(), last = s.marks.back().first.at();
        for (const Mark& m : marks) {
            if (onScale[m.object] || m.e.length >= step || m.at() <= first || m.at() >= last ||
                overlap(crossStart, crossEnd, m.e.crossStart, m.e.crossEnd()) <= 0)
                continue;
            const int64_t parts = s.steps * PartsOfStep;
            const int64_t part =
                std::llround((m.at() - double(s.chart->e.start)) / double(s.chart->e.length) * double(parts));
            moveBy(plan, m.object, axis, shareAt(*s.chart, part, parts));
            onScale[m.object] = 1;
        }
    }
    for (const Scale& s : scales)
        keepBesideChart(layout, plan, s, axis);
}

} // namespace

void spreadScales(const FormLayout& layout, const std::vector<size_t>& children, Plan& plan) {
    if (children.empty())
        return;
    const size_t owner = layout.objects[children.front()].owner;
    for (const LayoutAxis& axis : LayoutAxes)
        spreadAlong(layout, children, plan, axis,
                    owner == 0 || plan.has(owner, axis.size) ||
                        stretchesWithForm(layout.objects[owner], axis.horizontal));
}
