#include "InferShares.h"

#include "LayoutAxis.h"
#include "LayoutStructure.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Two places or sizes that a hand drawing the same one twice may miss by: two pixels.
constexpr int64_t SameTwips = 2 * TwipsPerPixel;

bool same(int64_t a, int64_t b) {
    return std::abs(a - b) <= SameTwips;
}

// Pressed, not read: a button of any library never takes a share of the growth as a pane; nor does a box or list
// no longer along the axis than one line of text (OneLineTwips).
bool isPressed(const LayoutObject& o) {
    const QStringView type(o.row.OBJTYPE);
    return type.contains(u"Button", Qt::CaseInsensitive) || type.contains(u"Btn", Qt::CaseInsensitive);
}

struct Member {
    size_t object;
    AxisExtent e;
};

class Shares {
public:
    Shares(const FormLayout& layout, Plan& plan, const PlanThresholds& t)
        : m_layout(layout), m_plan(plan), m_t(t), m_moving(layout.objects.size(), 0) {}

    void planChildren(const std::vector<size_t>& children, const LayoutAxis& axis) {
        std::vector<Member> members;
        members.reserve(children.size());
        for (size_t child : children)
            members.push_back({child, axisExtent(m_layout.objects[child], axis)});
        const int64_t length = ownerReferenceTwips(m_layout, children.front(), axis.size);
        const int64_t crossLength = ownerReferenceTwips(m_layout, children.front(), axis.crossSize);
        std::vector<std::vector<Member>> rows = bands(members);
        for (std::vector<Member>& band : rows) {
            std::sort(band.begin(), band.end(), [](const Member& a, const Member& b) { return a.e.start < b.e.start; });
            split(band, members, length, axis);
        }
        // After the splits: what stands in a pane's column already follows it.
        std::vector<std::vector<Member>> centred;
        for (std::vector<Member>& band : rows)
            if (isCentred(band, length, crossLength, axis))
                centred.push_back(std::move(band));
        // A row that is centred by chance lines up with a control of another row, one that stays: a row of a grid
        // of labels and fields moves with the grid or not at all.
        std::vector<char>& moving = m_moving;
        for (const std::vector<Member>& band : centred)
            for (const Member& m : band)
                moving[m.object] = 1;
        std::vector<int64_t> starts, ends;
        starts.reserve(members.size());
        ends.reserve(members.size());
        for (const Member& other : members)
            if (!moving[other.object]) {
                starts.push_back(other.e.start);
                ends.push_back(other.e.end());
            }
        std::sort(starts.begin(), starts.end());
        std::sort(ends.begin(), ends.end());
        const auto near = [](const std::vector<int64_t>& edges, int64_t edge) {
            const auto at = std::lower_bound(edges.begin(), edges.end(), edge - SameTwips);
            return at != edges.end() && *at <= edge + SameTwips;
        };
        for (const std::vector<Member>& band : centred) {
            const bool alone = std::none_of(band.begin(), band.end(), [&](const Member& m) {
                return near(starts, m.e.start) || near(ends, m.e.end());
            });
            if (alone)
                for (const Member& m : band)
                    m_plan.add(m.object, axis.position, GrowthShare{1, 2});
        }
        for (const std::vector<Member>& band : centred)
            for (const Member& m : band)
                moving[m.object] = 0;
    }

private:
    // The siblings that lie beside each other across, each group in its own band along the axis.
    static std::vector<std::vector<Member>> bands(std::vector<Member> members) {
        std::sort(members.begin(), members.end(),
                  [](const Member& a, const Member& b) { return a.e.crossStart < b.e.crossStart; });
        std::vector<std::vector<Member>> found;
        int64_t reach = INT64_MIN;
        size_t first = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            if (i > 0 && members[i].e.crossStart >= reach) {
                found.emplace_back(members.begin() + std::ptrdiff_t(first), members.begin() + std::ptrdiff_t(i));
                first = i;
            }
            reach = std::max(reach, members[i].e.crossEnd());
        }
        if (first < members.size())
            found.emplace_back(members.begin() + std::ptrdiff_t(first), members.end());
        return found;
    }

    bool followsAlong(size_t object, const LayoutAxis& axis) const {
        return m_plan.has(object, axis.size) || m_plan.has(object, axis.position);
    }

    void give(size_t object, const LayoutAxis& axis, GrowthShare move, GrowthShare widen) {
        m_plan.remove(object, axis.position);
        m_plan.remove(object, axis.size);
        m_plan.add(object, axis.position, move);
        m_plan.add(object, axis.size, widen);
    }

    // Equal panes side by side that fill the owner.
    void split(const std::vector<Member>& band, const std::vector<Member>& siblings, int64_t length,
               const LayoutAxis& axis) {
        const size_t k = band.size();
        if (k < 2 || int64_t(k) > ShareDenominatorLimit || band.front().e.start > m_t.edgeTwips ||
            length - band.back().e.end() > m_t.edgeTwips)
            return;
        const Member& first = band.front();
        bool widened = false, oneType = true, allGrow = true, allFollow = true;
        for (size_t i = 0; i < k; ++i) {
            const Member& m = band[i];
            // Side by side as drawn by hand: up to overlapTwips over each other, beside each other over at least
            // half of the shorter across.
            const bool beside = i == 0 || (m.e.start >= band[i - 1].e.end() - m_t.overlapTwips &&
                                           m.e.start - band[i - 1].e.end() <= m_t.nearTwips);
            const int64_t across =
                std::min(m.e.crossEnd(), first.e.crossEnd()) - std::max(m.e.crossStart, first.e.crossStart);
            if (!same(m.e.length, first.e.length) || m.e.length <= OneLineTwips || !beside ||
                isPressed(m_layout.objects[m.object]) || 2 * across < std::min(m.e.crossLength, first.e.crossLength) ||
                !mayFollow(m_layout, m.object, axis.size) || (i > 0 && !mayFollow(m_layout, m.object, axis.position)))
                return;
            widened = widened || m_plan.has(m.object, axis.size);
            allFollow = allFollow && followsAlong(m.object, axis);
            oneType = oneType && m_layout.objects[m.object].row.OBJTYPE == m_layout.objects[first.object].row.OBJTYPE;
            allGrow = allGrow && (m_plan.has(m.object, axis.size) || m_plan.has(m.object, axis.crossSize));
        }
        // Panes: each grown by the plan along one axis or the other (a folder list beside a file list, two lists
        // that grow down), or of one type with the growth along this axis already given to each, one widening and
        // the next moving.
        if (!allGrow && !(oneType && allFollow && widened))
            return;
        const int32_t parts = int32_t(k);
        for (size_t i = 0; i < k; ++i)
            give(band[i].object, axis, i == 0 ? NoGrowth : *growthShare(int64_t(i), parts), *growthShare(1, parts));
        // What stands in the column of a pane, above or below it, keeps to the pane's near or far edge.
        for (const Member& c : siblings) {
            if (m_plan.has(c.object, axis.size) || !mayFollow(m_layout, c.object, axis.position))
                continue;
            for (size_t i = 0; i < k; ++i) {
                const AxisExtent& pane = band[i].e;
                if (c.object == band[i].object || c.e.start < pane.start - SameTwips ||
                    c.e.end() > pane.end() + SameTwips)
                    continue;
                const int64_t edge = same(c.e.end(), pane.end()) ? int64_t(i) + 1 : int64_t(i);
                m_plan.remove(c.object, axis.position);
                if (edge > 0)
                    m_plan.add(c.object, axis.position, *growthShare(edge, parts));
                break;
            }
        }
    }

    // A control or row of controls centred in the owner.
    bool isCentred(const std::vector<Member>& band, int64_t length, int64_t crossLength, const LayoutAxis& axis) const {
        int64_t start = INT64_MAX, end = INT64_MIN, crossStart = INT64_MAX, crossEnd = INT64_MIN;
        bool oneType = true;
        for (const Member& m : band) {
            if (followsAlong(m.object, axis) || !mayFollow(m_layout, m.object, axis.position))
                return false;
            start = std::min(start, m.e.start);
            end = std::max(end, m.e.end());
            crossStart = std::min(crossStart, m.e.crossStart);
            crossEnd = std::max(crossEnd, m.e.crossEnd());
            oneType =
                oneType && m_layout.objects[m.object].row.OBJTYPE == m_layout.objects[band.front().object].row.OBJTYPE;
        }
        const int64_t margin = std::min(start, length - end);
        const double near = std::max(double(m_t.edgeTwips), m_t.nearShare * double(length));
        const bool atEdge = crossStart <= m_t.edgeTwips || crossLength - crossEnd <= m_t.edgeTwips;
        return same(start, length - end) && double(margin) > near && !(band.size() > 1 && oneType && atEdge);
    }

    const FormLayout& m_layout;
    Plan& m_plan;
    const PlanThresholds& m_t;
    // The members of the centred rows of the children being planned; all 0 between them.
    std::vector<char> m_moving;
};

} // namespace

Plan inferShares(const FormLayout& layout, const ObjectKinds& kinds, Plan plan, const PlanThresholds& thresholds) {
    if (layout.objects.front().fixedSize)
        return plan;
    std::vector<std::vector<size_t>> children(layout.objects.size());
    std::vector<char> paged(layout.objects.size(), 0);
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        if (!kinds.is(i, ObjectKinds::RunTimeSize) || o.align != 0)
            continue;
        children[o.owner].push_back(i);
        // The pages of a tab control lie over each other: their controls are no row.
        paged[o.owner] = paged[o.owner] || followsTabPages(layout, i);
    }
    Shares shares(layout, plan, thresholds);
    for (size_t owner = 0; owner < layout.objects.size(); ++owner) {
        if (children[owner].empty() || paged[owner])
            continue;
        for (const LayoutAxis& axis : LayoutAxes)
            if (owner == 0 || plan.has(owner, axis.size) || stretchesWithForm(layout.objects[owner], axis.horizontal))
                shares.planChildren(children[owner], axis);
    }
    return plan;
}
