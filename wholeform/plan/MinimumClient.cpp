#include "MinimumClient.h"

#include "LayoutAxis.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

// The growth of an object's inside per twip of the form's growth: the product of the shares down from the form.
// Past the limit of a share's terms it is taken as all of the growth, which only raises the least size.
GrowthShare ownerRate(GrowthShare owner, GrowthShare share) {
    if (owner.none() || share.none())
        return NoGrowth;
    const int64_t numerator = int64_t(owner.numerator) * share.numerator;
    const int64_t denominator = int64_t(owner.denominator) * share.denominator;
    if (denominator > INT32_MAX)
        return WholeGrowth;
    const int64_t common = std::gcd(numerator, denominator);
    return {int32_t(numerator / common), int32_t(denominator / common)};
}

// The least size of the form along the axis at which a length of the design that shrinks by `rate` of the form's
// shrinking is 0.
int64_t leastFor(int64_t designForm, int64_t designLength, GrowthShare rate) {
    return designForm - designLength * rate.denominator / rate.numerator;
}

// One child along one axis: where it lies at design, and the shares of its owner's growth that move its near and
// far edges.
struct Edges {
    AxisExtent extent;
    bool hidden = false;
    GrowthShare near = NoGrowth;
    GrowthShare far = NoGrowth;
};

// The least client length along the axis at which no child meets one before it whose far edge moves slower than
// its near edge: as the owner shrinks by d, their gap shrinks by the difference of the two shares times d.
int64_t leastWhereApart(const std::vector<Edges>& children, int64_t designLength, GrowthShare ownerShare) {
    // The controls whose far edge moves with less than all of the growth, by that share (few differ) and by far
    // edge: for each control whose near edge moves faster, the nearest before it of each share decides.
    std::vector<std::pair<GrowthShare, std::vector<const Edges*>>> slower;
    for (const Edges& a : children) {
        if (!(a.far < WholeGrowth))
            continue;
        auto kind = std::find_if(slower.begin(), slower.end(), [&](const auto& k) { return k.first == a.far; });
        if (kind == slower.end())
            kind = slower.insert(slower.end(), {a.far, {}});
        kind->second.push_back(&a);
    }
    for (auto& [share, edges] : slower)
        std::sort(edges.begin(), edges.end(),
                  [](const Edges* a, const Edges* b) { return a->extent.end() < b->extent.end(); });
    int64_t least = 0;
    for (const Edges& b : children) {
        for (const auto& [share, edges] : slower) {
            if (!(share < b.near))
                continue;
            auto past = std::upper_bound(edges.begin(), edges.end(), b.extent.start,
                                         [](int64_t at, const Edges* a) { return at < a->extent.end(); });
            for (auto it = std::make_reverse_iterator(past); it != edges.rend(); ++it) {
                const Edges& a = **it;
                if (&a != &b && a.hidden == b.hidden && a.extent.crossStart < b.extent.crossEnd() &&
                    b.extent.crossStart < a.extent.crossEnd()) {
                    least = std::max(least, leastFor(designLength, b.extent.start - a.extent.end(),
                                                     ownerRate(ownerShare, b.near - share)));
                    break;
                }
            }
        }
    }
    return least;
}

} // namespace

ClientSize minimumClient(const FormLayout& layout, const Plan& plan) {
    const size_t n = layout.objects.size();
    // How the object's width (height) changes with the client area, and by how many twips pixel rounding on the
    // way may take from it.
    std::vector<GrowthShare> widthRate(n, WholeGrowth), heightRate(n, WholeGrowth);
    std::vector<int64_t> slack(n, 0);
    ClientSize least;
    const LayoutObject& form = layout.objects.front();
    std::vector<std::vector<size_t>> children(n);
    for (size_t i = 1; i < n; ++i) {
        const LayoutObject& o = layout.objects[i];
        const size_t owner = o.owner;
        children[owner].push_back(i);
        const bool pixels = referenceUnit(layout, i) == ScaleUnit::Pixels || targetUnit(layout, i) == ScaleUnit::Pixels;
        slack[i] = slack[owner] + (pixels ? TwipsPerPixel : 0);
        widthRate[i] = stretchesWithForm(o, true)
                           ? WholeGrowth
                           : ownerRate(widthRate[owner], plan.share(i, ResizeRule::KeepWidthGap));
        heightRate[i] = stretchesWithForm(o, false)
                            ? WholeGrowth
                            : ownerRate(heightRate[owner], plan.share(i, ResizeRule::KeepHeightGap));
        if (plan.has(i, ResizeRule::KeepWidthGap) && !widthRate[i].none())
            least.width = std::max(least.width, leastFor(form.innerWidth, o.row.OBJWIDTH, widthRate[i]) + slack[i]);
        if (plan.has(i, ResizeRule::KeepHeightGap) && !heightRate[i].none())
            least.height =
                std::max(least.height, leastFor(form.innerHeight, o.row.OBJHEIGHT, heightRate[i]) + slack[i]);
    }
    // Controls apart at design stay apart down to the least size: below it the layout holds as at that size.
    for (size_t owner = 0; owner < n; ++owner) {
        if (children[owner].size() < 2)
            continue;
        for (const LayoutAxis& axis : LayoutAxes) {
            const GrowthShare ownerShare = axis.horizontal ? widthRate[owner] : heightRate[owner];
            if (ownerShare.none())
                continue;
            std::vector<Edges> edges;
            for (size_t child : children[owner]) {
                const LayoutObject& o = layout.objects[child];
                if (!hasRunTimeSize(o))
                    continue;
                Edges e{axisExtent(o, axis), onHiddenTabPage(o)};
                // VB keeps a bar at the far edge; one at the near edge, or along the axis, stays there.
                const bool atFarEdge = owner == 0 && o.align == axis.farAlign;
                e.near = atFarEdge ? WholeGrowth : plan.share(child, axis.position);
                e.far = stretchesWithForm(o, axis.horizontal) ? WholeGrowth : e.near + plan.share(child, axis.size);
                edges.push_back(e);
            }
            const int64_t designLength = axis.horizontal ? form.innerWidth : form.innerHeight;
            int64_t& bound = axis.horizontal ? least.width : least.height;
            bound = std::max(bound, leastWhereApart(edges, designLength, ownerShare));
        }
    }
    return least;
}
