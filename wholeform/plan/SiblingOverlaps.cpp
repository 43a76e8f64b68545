#include "SiblingOverlaps.h"

#include "LayoutAxis.h"
#include "LayoutStructure.h"

#include <QStringList>

#include <algorithm>

namespace {

// One child along one axis: where it lies, and how far across it may reach as the form grows.
struct Span {
    size_t object = 0;
    AxisExtent extent;
    // Across as drawn, before its growth.
    int64_t drawnCrossLength = 0;
};

// The largest crossEnd of the spans added so far whose crossStart ranks below a given rank: a Fenwick tree
// of maxima, as spans are only ever added.
class ReachTree {
public:
    explicit ReachTree(std::vector<int64_t> starts)
        : m_starts(std::move(starts)), m_tree(m_starts.size() + 1, INT64_MIN) {
        std::sort(m_starts.begin(), m_starts.end());
    }
    void add(int64_t crossStart, int64_t crossEnd) {
        for (size_t i = rank(crossStart) + 1; i < m_tree.size(); i += i & (~i + 1))
            m_tree[i] = std::max(m_tree[i], crossEnd);
    }
    // Whether an added span starts before `before` and ends after `after`.
    bool reaches(int64_t before, int64_t after) const {
        int64_t best = INT64_MIN;
        for (size_t i = rank(before); i > 0; i -= i & (~i + 1))
            best = std::max(best, m_tree[i]);
        return best > after;
    }

private:
    size_t rank(int64_t start) const {
        return size_t(std::lower_bound(m_starts.begin(), m_starts.end(), start) - m_starts.begin());
    }
    std::vector<int64_t> m_starts;
    std::vector<int64_t> m_tree;
};

// How far two controls drawn one after the other may overlap: what a hand misses by.
constexpr int64_t HandOverlapTwips = 120;

bool moves(const Plan& plan, size_t object, ResizeRule rule) {
    return plan.has(object, rule);
}

// The shares of the owner's growth that move the near and the far edge along the axis.
GrowthShare nearRate(const Plan& plan, size_t object, const LayoutAxis& axis) {
    return plan.share(object, axis.position);
}
GrowthShare farRate(const Plan& plan, size_t object, const LayoutAxis& axis) {
    return plan.share(object, axis.position) + plan.share(object, axis.size);
}

class Sweep {
public:
    Sweep(const FormLayout& layout, const std::vector<size_t>& children, const LayoutAxis& axis, const Plan& plan)
        : m_axis(axis),
          // How far the owner may grow across: up to three times its design size.
          m_crossGrowth(children.empty()
                            ? 0
                            : 2 * std::max<int64_t>(0, ownerReferenceTwips(layout, children.front(), axis.crossSize))) {
        const int64_t crossGrowth = m_crossGrowth;
        m_shown.reserve(children.size());
        for (size_t child : children) {
            const LayoutObject& o = layout.objects[child];
            // A line is as thin as it is drawn, yet a control may still run over it.
            if ((!isVbLine(o) && (o.row.OBJWIDTH <= 0 || o.row.OBJHEIGHT <= 0)) || o.align != 0 ||
                floatsOverSiblings(layout, children, child))
                continue;
            const AxisExtent e = axisExtent(o, axis);
            // Drawn by hand, one control may reach a little into the next (a grid a row into the box below it): it
            // still lies before it.
            const int64_t drawnInto = std::min<int64_t>(HandOverlapTwips / 2, e.length / 4);
            Span s{child, {e.start + drawnInto, e.length - 2 * drawnInto, e.crossStart, e.crossLength}, e.crossLength};
            if (moves(plan, child, axis.crossSize) || moves(plan, child, axis.crossPosition))
                s.extent.crossLength += crossGrowth;
            (onHiddenTabPage(o) ? m_hidden : m_shown).push_back(s);
        }
    }

    // Calls conflict(before, after) for each span whose near edge stays while one before it, beside it
    // across, has a far edge that moves; conflict returns whether `after` now moves.
    template <typename Conflict> void run(const Plan& plan, Conflict&& conflict) {
        runOn(m_shown, plan, conflict);
        runOn(m_hidden, plan, conflict);
    }

    // The spans before `after` whose far edge moves and that reach it across.
    std::vector<size_t> before(const Plan& plan, size_t after) const {
        std::vector<size_t> found;
        for (const std::vector<Span>* spans : {&m_shown, &m_hidden}) {
            const auto b = std::find_if(spans->begin(), spans->end(), [&](const Span& s) { return s.object == after; });
            if (b == spans->end())
                continue;
            for (const Span& a : *spans)
                if (runsInto(plan, a, *b))
                    found.push_back(a.object);
        }
        return found;
    }

    // Whether `before` comes level with `after` across only as `after` grows or moves across: without that, the two
    // would never meet.
    bool levelOnlyAsItGrows(size_t before, size_t after) const {
        const Span *a = find(before), *b = find(after);
        return a && b &&
               !(a->extent.crossStart < b->extent.crossStart + b->drawnCrossLength &&
                 b->extent.crossStart < a->extent.crossEnd());
    }

    // Whether `before` and `after` lie beside each other across at some growth of the owner across: their drawn extents
    // moved by their own shares of it. Two that move down together never meet, however far they go.
    bool comesLevel(const Plan& plan, size_t before, size_t after) const {
        const Span *a = find(before), *b = find(after);
        if (!a || !b)
            return true;
        const double movesA = plan.share(a->object, m_axis.crossPosition).value();
        const double movesB = plan.share(b->object, m_axis.crossPosition).value();
        const double endA = movesA + plan.share(a->object, m_axis.crossSize).value();
        const double endB = movesB + plan.share(b->object, m_axis.crossSize).value();
        // Each condition is c + k * growth > 0; together they leave an interval of the growth, or none.
        const double c1 = double(b->extent.crossStart + b->drawnCrossLength - a->extent.crossStart), k1 = endB - movesA;
        const double c2 = double(a->extent.crossStart + a->drawnCrossLength - b->extent.crossStart), k2 = endA - movesB;
        double low = 0, high = double(m_crossGrowth);
        for (const auto& [c, k] : {std::pair{c1, k1}, std::pair{c2, k2}}) {
            if (k > 0)
                low = std::max(low, -c / k);
            else if (k < 0)
                high = std::min(high, -c / k);
        }
        const double growth = (low + high) / 2;
        return low <= high && c1 + k1 * growth > 0 && c2 + k2 * growth > 0;
    }

    // The spans before `after` that run into it and come level with it across.
    std::vector<size_t> meeting(const Plan& plan, size_t after) const {
        std::vector<size_t> found = before(plan, after);
        std::erase_if(found, [&](size_t b) { return !comesLevel(plan, b, after); });
        return found;
    }

private:
    const Span* find(size_t object) const {
        for (const std::vector<Span>* spans : {&m_shown, &m_hidden}) {
            const auto s =
                std::find_if(spans->begin(), spans->end(), [&](const Span& x) { return x.object == object; });
            if (s != spans->end())
                return &*s;
        }
        return nullptr;
    }

    bool farEdgeMoves(const Plan& plan, size_t object) const {
        return moves(plan, object, m_axis.size) || moves(plan, object, m_axis.position);
    }

    // A lies before B, beside it across, and its far edge moves faster than B's near edge.
    bool runsInto(const Plan& plan, const Span& a, const Span& b) const {
        return a.extent.end() <= b.extent.start && a.extent.crossStart < b.extent.crossEnd() &&
               b.extent.crossStart < a.extent.crossEnd() &&
               nearRate(plan, b.object, m_axis) < farRate(plan, a.object, m_axis);
    }

    template <typename Conflict> void runOn(std::vector<Span>& spans, const Plan& plan, Conflict& conflict) {
        if (spans.size() < 2)
            return;
        std::vector<size_t> byStart(spans.size()), byEnd(spans.size());
        std::vector<int64_t> crossStarts;
        crossStarts.reserve(spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            byStart[i] = byEnd[i] = i;
            crossStarts.push_back(spans[i].extent.crossStart);
        }
        std::sort(byStart.begin(), byStart.end(),
                  [&](size_t a, size_t b) { return spans[a].extent.start < spans[b].extent.start; });
        std::sort(byEnd.begin(), byEnd.end(),
                  [&](size_t a, size_t b) { return spans[a].extent.end() < spans[b].extent.end(); });
        ReachTree reach(std::move(crossStarts));
        size_t ended = 0;
        for (size_t i : byStart) {
            const Span& b = spans[i];
            // Every span that ends before this one starts, and whose far edge moves, can run into it.
            for (; ended < byEnd.size() && spans[byEnd[ended]].extent.end() <= b.extent.start; ++ended) {
                const Span& a = spans[byEnd[ended]];
                if (farEdgeMoves(plan, a.object))
                    reach.add(a.extent.crossStart, a.extent.crossEnd());
            }
            if (!moves(plan, b.object, m_axis.position) ? reach.reaches(b.extent.crossEnd(), b.extent.crossStart)
                                                        : movesWithPart(plan, spans, byEnd, ended, b))
                conflict(b.object);
        }
    }

    // A span that moves with part of the growth: whether one that ended before it runs into it. Few spans move so.
    bool movesWithPart(const Plan& plan, const std::vector<Span>& spans, const std::vector<size_t>& byEnd, size_t ended,
                       const Span& b) const {
        if (nearRate(plan, b.object, m_axis).whole())
            return false;
        return std::any_of(byEnd.begin(), byEnd.begin() + std::ptrdiff_t(ended),
                           [&](size_t a) { return runsInto(plan, spans[a], b); });
    }

    const LayoutAxis& m_axis;
    int64_t m_crossGrowth = 0;
    std::vector<Span> m_shown;
    std::vector<Span> m_hidden;
};

void removeRule(Plan& plan, size_t object, ResizeRule rule) {
    plan.remove(object, rule);
}

// Controls that grow along the axis into a sibling that comes level with them only as it grows or moves across itself
// (a column widened into the place of the column beside it, which grows down) keep their size along the axis rather
// than push the sibling away from its caption and its column.
bool yieldsToGrowthAcross(const Sweep& sweep, Plan& plan, size_t after, const LayoutAxis& axis) {
    if (!plan.has(after, axis.crossSize) && !plan.has(after, axis.crossPosition))
        return false;
    const std::vector<size_t> before = sweep.before(plan, after);
    if (before.empty() || std::any_of(before.begin(), before.end(), [&](size_t b) {
            return !sweep.levelOnlyAsItGrows(b, after) || !plan.has(b, axis.size) || plan.has(b, axis.position);
        }))
        return false;
    for (size_t b : before)
        removeRule(plan, b, axis.size);
    return true;
}

// Like controls this close in place and size along the axis, one under the other, form a column.
constexpr int64_t ColumnTwips = 15;
// The members of a column follow each other this close across.
constexpr int64_t ColumnGapTwips = 360;

// Whether the caption may move along the axis without leaving the field it names: it names none, or one that moves or
// grows, or one before it that shows more when larger, which then grows up to it (the list a caption ends).
// `found`: the attachments across or down, by object.
bool keepsItsField(const FormLayout& layout, const ObjectKinds& kinds, const std::vector<Attachment>& found, Plan& plan,
                   size_t caption, const LayoutAxis& axis) {
    const auto a = std::lower_bound(found.begin(), found.end(), caption,
                                    [](const Attachment& f, size_t object) { return f.object < object; });
    if (a == found.end() || a->object != caption || a->inside || a->before || plan.has(a->anchor, axis.position) ||
        plan.has(a->anchor, axis.size))
        return true;
    if (!kinds.showsMore(a->anchor, axis.horizontal) || kinds.is(a->anchor, ObjectKinds::Pressed) ||
        !mayFollow(layout, a->anchor, axis.size))
        return false;
    plan.add(a->anchor, axis.size);
    return true;
}

// A control pushed aside takes the column it stands in along (the labels of a side panel beside a chart that widens,
// of which only the lowest lies beside the chart): the column does not tear apart.
void moveColumnMates(const FormLayout& layout, const std::vector<size_t>& children, Plan& plan, size_t pushed,
                     const LayoutAxis& axis) {
    const LayoutObject& p = layout.objects[pushed];
    const AxisExtent e = axisExtent(p, axis);
    std::vector<std::pair<AxisExtent, size_t>> like;
    for (size_t child : children) {
        const LayoutObject& o = layout.objects[child];
        const AxisExtent m = axisExtent(o, axis);
        if (o.row.OBJTYPE == p.row.OBJTYPE && std::abs(m.start - e.start) <= ColumnTwips &&
            std::abs(m.length - e.length) <= ColumnTwips && m.crossLength > 0 &&
            onHiddenTabPage(o) == onHiddenTabPage(p))
            like.emplace_back(m, child);
    }
    if (like.size() < 2)
        return;
    std::sort(like.begin(), like.end(),
              [](const auto& x, const auto& y) { return x.first.crossStart < y.first.crossStart; });
    const size_t at = size_t(std::find_if(like.begin(), like.end(), [&](const auto& x) { return x.second == pushed; }) -
                             like.begin());
    // The column: like controls one after the other across from the pushed one, each a gap at most from the next.
    size_t first = at, last = at;
    for (int64_t reach = e.crossEnd();
         last + 1 < like.size() && like[last + 1].first.crossStart - reach <= ColumnGapTwips;)
        reach = std::max(reach, like[++last].first.crossEnd());
    while (first > 0 && like[first].first.crossStart - like[first - 1].first.crossEnd() <= ColumnGapTwips)
        --first;
    std::vector<size_t> mates;
    for (size_t k = first; k <= last; ++k) {
        const size_t mate = like[k].second;
        if (mate != pushed && !plan.has(mate, axis.size) && !plan.has(mate, axis.position) &&
            mayFollow(layout, mate, axis.position))
            mates.push_back(mate);
    }
    if (mates.empty())
        return;
    const ObjectKinds kinds(layout);
    std::vector<Attachment> found = attachments(layout, kinds, children, axis.horizontal);
    std::sort(found.begin(), found.end(), [](const Attachment& x, const Attachment& y) { return x.object < y.object; });
    for (size_t mate : mates)
        if (keepsItsField(layout, kinds, found, plan, mate, axis))
            plan.add(mate, axis.position);
}

} // namespace

bool keepSiblingsApart(const FormLayout& layout, const std::vector<size_t>& children, Plan& plan) {
    // Each round only adds moves or takes rules away, so it settles; the bound guards against a cycle between
    // the axes.
    for (int round = 0; round < 8; ++round) {
        bool changed = false;
        for (const LayoutAxis* axis : {&Across, &Down}) {
            // Nothing runs into a sibling while no far edge moves.
            if (std::none_of(children.begin(), children.end(), [&](size_t child) {
                    return plan.has(child, axis->size) || plan.has(child, axis->position);
                }))
                continue;
            Sweep sweep(layout, children, *axis, plan);
            std::vector<size_t> blocked;
            sweep.run(plan, [&](size_t after) {
                if (sweep.meeting(plan, after).empty())
                    return;
                changed = true;
                if (yieldsToGrowthAcross(sweep, plan, after, *axis))
                    return;
                if (mayFollow(layout, after, axis->position)) {
                    removeRule(plan, after, axis->size);
                    plan.add(after, axis->position);
                    moveColumnMates(layout, children, plan, after, *axis);
                } else {
                    blocked.push_back(after);
                }
            });
            for (size_t after : blocked)
                for (size_t before : sweep.meeting(plan, after)) {
                    removeRule(plan, before, axis->size);
                    removeRule(plan, before, axis->position);
                }
        }
        if (!changed)
            return true;
    }
    return false;
}

QString overlappingSiblingsText(const FormLayout& layout, const Plan& plan) {
    constexpr size_t Shown = 8;
    const std::vector<std::pair<size_t, size_t>> pairs = overlappingSiblings(layout, plan, Shown + 1);
    QStringList names;
    for (size_t i = 0; i < pairs.size() && i < Shown; ++i)
        names.append(codeName(layout, pairs[i].first) + u'/' + codeName(layout, pairs[i].second));
    if (pairs.size() > Shown)
        names.append(QStringLiteral("..."));
    return names.join(QStringLiteral(", "));
}

std::vector<std::pair<size_t, size_t>> overlappingSiblings(const FormLayout& layout, const Plan& plan, size_t limit) {
    std::vector<std::vector<size_t>> children(layout.objects.size());
    for (size_t i = 1; i < layout.objects.size(); ++i)
        if (hasRunTimeSize(layout.objects[i]))
            children[layout.objects[i].owner].push_back(i);
    std::vector<std::pair<size_t, size_t>> pairs;
    for (const std::vector<size_t>& siblings : children) {
        for (const LayoutAxis* axis : {&Across, &Down}) {
            if (siblings.size() < 2 || pairs.size() >= limit)
                continue;
            Sweep sweep(layout, siblings, *axis, plan);
            sweep.run(plan, [&](size_t after) {
                if (pairs.size() >= limit)
                    return;
                for (size_t before : sweep.meeting(plan, after))
                    if (pairs.size() < limit)
                        pairs.emplace_back(before, after);
            });
        }
    }
    return pairs;
}
