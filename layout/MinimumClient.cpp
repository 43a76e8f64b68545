#include "MinimumClient.h"

#include <algorithm>
#include <vector>

MinimumClient minimumClient(const FormLayout& layout, const Plan& plan) {
    const size_t n = layout.objects.size();
    // Whether the object's width (height) changes one to one with the client area, and by how many
    // twips pixel rounding on the way may take from it.
    std::vector<char> followsWidth(n, 0), followsHeight(n, 0);
    std::vector<int64_t> slack(n, 0);
    MinimumClient least;
    const LayoutObject& form = layout.objects.front();
    for (size_t i = 1; i < n; ++i) {
        const LayoutObject& o = layout.objects[i];
        const size_t owner = o.owner;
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
    return least;
}
