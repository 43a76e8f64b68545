#include "MinimumClient.h"

#include "LayoutAxis.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// One child along one axis: where it lies at design, and whether its near and far edges move one to one with
// the form as it changes size.
struct Edges {
    AxisExtent extent;
    bool hidden = false;
    bool nearMoves = false;
    bool farMoves = false;
};

// The least client length along the axis at which no child whose near edge moves meets one before it whose
// far edge stays: as the form shrinks by d, their gap shrinks by d.
int64_t leastWhereApart(const std::vector<Edges>& children, int64_t designLength) {
    // The controls whose far edge stays, by far edge: for each that moves, the nearest before it decides.
    std::vector<const Edges*> staying;
    for (const Edges& a : children)
        if (!a.farMoves)
            staying.push_back(&a);
    std::sort(staying.begin(), staying.end(),
              [](const Edges* a, const Edges* b) { return a->extent.end() < b->extent.end(); });
    int64_t least = 0;
    for (const Edges& b : children) {
        if (!b.nearMoves)
            continue;
        auto past = std::upper_bound(staying.begin(), staying.end(), b.extent.start,
                                     [](int64_t at, const Edges* a) { return at < a->extent.end(); });
        for (auto it = std::make_reverse_iterator(past); it != staying.rend(); ++it) {
            const Edges& a = **it;
            if (a.hidden == b.hidden && a.extent.crossStart < b.extent.crossEnd() &&
                b.extent.crossStart < a.extent.crossEnd()) {
                least = std::max(least, designLength - (b.extent.start - a.extent.end()));
                break;
            }
        }
    }
    return least;
}

} // namespace

MinimumClient minimumClient(const FormLayout& layout, const Plan& plan) {
    const size_t n = layout.objects.size();
    // Whether the object's width (height) changes one to one with the client area, and by how many
    // twips pixel rounding on the way may take from it.
    std::vector<char> followsWidth(n, 0), followsHeight(n, 0);
    std::vector<int64_t> slack(n, 0);
    MinimumClient least;
    const LayoutObject& form = layout.objects.front();
    std::vector<std::vector<size_t>> children(n);
    for (size_t i = 1; i < n; ++i) {
        const LayoutObject& o = layout.objects[i];
        const size_t owner = o.owner;
        children[owner].push_back(i);
        const bool ownerFollowsWidth = owner == 0 || followsWidth[owner];
        const bool ownerFollowsHeight = owner == 0 || followsHeight[owner];
        const bool pixels = referenceUnit(layout, i) == ScaleUnit::Pixels || targetUnit(layout, i) == ScaleUnit::Pixels;
        slack[i] = slack[owner] + (pixels ? TwipsPerPixel : 0);
        followsWidth[i] = (plan.has(i, ResizeRule::KeepWidthGap) && ownerFollowsWidth) || stretchesWithForm(o, true);
        followsHeight[i] =
            (plan.has(i, ResizeRule::KeepHeightGap) && ownerFollowsHeight) || stretchesWithForm(o, false);
        if (plan.has(i, ResizeRule::KeepWidthGap) && ownerFollowsWidth)
            least.width = std::max(least.width, form.innerWidth - o.row.OBJWIDTH + slack[i]);
        if (plan.has(i, ResizeRule::KeepHeightGap) && ownerFollowsHeight)
            least.height = std::max(least.height, form.innerHeight - o.row.OBJHEIGHT + slack[i]);
    }
    // Controls apart at design stay apart down to the least size: below it the layout holds as at that size.
    for (size_t owner = 0; owner < n; ++owner) {
        if (children[owner].size() < 2)
            continue;
        for (const LayoutAxis& axis : LayoutAxes) {
            const bool ownerFollows = owner == 0 || (axis.horizontal ? followsWidth[owner] : followsHeight[owner]);
            if (!ownerFollows)
                continue;
            std::vector<Edges> edges;
            for (size_t child : children[owner]) {
                const LayoutObject& o = layout.objects[child];
                if (!hasRunTimeSize(o) && !o.lineEnds)
                    continue;
                Edges e{axisExtent(o, axis), onHiddenTabPage(o)};
                // VB keeps a bar at the far edge; one at the near edge, or along the axis, stays there.
                const bool atFarEdge = owner == 0 && o.align == axis.farAlign;
                e.nearMoves = plan.has(child, axis.position) || atFarEdge;
                e.farMoves = e.nearMoves || plan.has(child, axis.size) || stretchesWithForm(o, axis.horizontal);
                edges.push_back(e);
            }
            const int64_t designLength = axis.horizontal ? form.innerWidth : form.innerHeight;
            int64_t& bound = axis.horizontal ? least.width : least.height;
            bound = std::max(bound, leastWhereApart(edges, designLength));
        }
    }
    return least;
}
