#include "InferPlan.h"
#include "InferShares.h"

#include "LayoutAxis.h"
#include "LayoutStructure.h"
#include "ScaleSeries.h"
#include "SiblingOverlaps.h"

#include <algorithm>
#include <span>

namespace {

// One object inside its owner along one axis, and across it.
struct Extent : AxisExtent {
    size_t object = 0;
    bool hidden = false;
    // VB keeps it at the far edge (Align right or bottom).
    bool aligned = false;
    enum class Role { Apart, Member, Grows } role = Role::Apart;
    // Members: the group of siblings that reach the far edge one beside the other.
    size_t group = 0;
    // A button that other controls follow in its row: part of a panel, not the buttons at the end of a row.
    bool followedByOthers = false;
    // Down, a panel over a list that takes the growth.
    bool yieldsToList = false;
};

Extent extentOf(const FormLayout& layout, size_t object, const LayoutAxis& axis) {
    const LayoutObject& o = layout.objects[object];
    Extent e;
    static_cast<AxisExtent&>(e) = axisExtent(o, axis);
    e.object = object;
    e.hidden = onHiddenTabPage(o);
    e.aligned = o.align == axis.farAlign;
    return e;
}

// The main content of its owner along an axis: a list, grid, tree, memo, browser or drawing area, or a large
// picture box or frame, which developers stretch to the edge when nothing lies between.
bool isContent(const LayoutObject& o, const ObjectKinds& kinds, const Extent& e, int64_t ownerLength,
               int64_t ownerCross) {
    const QString& type = o.row.OBJTYPE;
    if (type == u"VB.PictureBox" || type == u"VB.Frame")
        return 2 * e.length >= ownerLength && 2 * e.crossLength >= ownerCross;
    return !kinds.is(e.object, ObjectKinds::Line) && kinds.showsMore(e.object, false) &&
           kinds.showsMore(e.object, true);
}

bool overlapsAcross(const Extent& a, const Extent& b) {
    return a.crossStart < b.crossStart + b.crossLength && b.crossStart < a.crossStart + a.crossLength;
}

size_t groupOf(std::vector<Extent>& extents, size_t i) {
    while (extents[i].group != i)
        i = extents[i].group = extents[extents[i].group].group;
    return i;
}

// Like controls this close in place and size form a column.
constexpr int64_t ColumnTwips = 15;
// More controls than this chained one below the other are a block of the layout rather than its bottom row.
constexpr int64_t BlockMembers = 8;

class Inference {
public:
    Inference(const FormLayout& layout, const PlanThresholds& t)
        : m_layout(layout), m_kinds(layout), m_t(t), m_plan(layout.objects.size()) {}

    // The children of one owner along one axis.
    void planChildren(const std::vector<size_t>& children, const LayoutAxis& axis) {
        const int64_t fullLength = ownerReferenceTwips(m_layout, children.front(), axis.size);
        const int64_t ownerCross = ownerReferenceTwips(
            m_layout, children.front(), axis.horizontal ? ResizeRule::KeepHeightGap : ResizeRule::KeepWidthGap);
        if (fullLength <= 0)
            return;
        std::vector<Extent> extents;
        extents.reserve(children.size());
        for (size_t child : children)
            extents.push_back(extentOf(m_layout, child, axis));
        const int64_t ownerLength = drawnLength(extents, fullLength);
        const bool bar = oneRow(children);
        std::vector<size_t> byStart(extents.size()), byEnd(extents.size());
        for (size_t i = 0; i < extents.size(); ++i)
            byStart[i] = byEnd[i] = i;
        std::sort(byStart.begin(), byStart.end(),
                  [&](size_t a, size_t b) { return extents[a].start < extents[b].start; });
        // A neighbour beyond an object ends further out, so its role is known first.
        std::stable_sort(byEnd.begin(), byEnd.end(),
                         [&](size_t a, size_t b) { return extents[a].end() > extents[b].end(); });
        // Each control that grows through the neighbours by which it reaches the edge. Their roles are set
        // before its own, so they are found again at the end rather than kept: many siblings may start
        // beside each of many controls.
        std::vector<size_t> growsBeside, separators;
        // Down, the panels by where they end: a list at the bottom looks for one just before it.
        std::vector<size_t> panels;
        if (!axis.horizontal) {
            for (size_t i = 0; i < extents.size(); ++i)
                if (isPanel(extents[i]) && !extents[i].aligned)
                    panels.push_back(i);
            std::sort(panels.begin(), panels.end(),
                      [&](size_t a, size_t b) { return extents[a].end() < extents[b].end(); });
        }
        // Refilled for each member: one may have thousands of neighbours.
        std::vector<size_t> beside;
        for (size_t i : byEnd) {
            Extent& e = extents[i];
            const LayoutObject& o = m_layout.objects[e.object];
            if (e.length <= 0 && m_kinds.is(e.object, ObjectKinds::Line))
                separators.push_back(i);
            if (e.length <= 0 || e.aligned)
                continue;
            // Pressed or ticked, never larger, nor higher when it shows one line; nor one whose far part the owner
            // hides, unless it fills the owner from its near edge (a viewer whose border overhangs).
            const bool hiddenPart = e.end() > fullLength + m_t.nearTwips && e.start > m_t.marginTwips;
            const bool mayGrow = !m_kinds.is(e.object, ObjectKinds::Pressed) && !hiddenPart &&
                                 (axis.horizontal || !m_kinds.is(e.object, ObjectKinds::OneLine));
            const bool showsMore =
                m_kinds.showsMore(e.object, axis.horizontal) || (bar && m_kinds.is(e.object, ObjectKinds::Caption));
            // Content with nothing between it and the far edge fills up to it, however wide the gap; a section of a
            // sheet stays as drawn.
            if (mayGrow && isContent(o, m_kinds, e, ownerLength, ownerCross) &&
                double(e.start) < m_t.farShare * double(ownerLength) && nothingBeyond(e, extents, byStart) &&
                !sheetSection(e, extents, ownerLength)) {
                e.role = Extent::Role::Grows;
                addIfAllowed(e.object, axis.size);
                continue;
            }
            // The single pane of a form, or the list of a dialog, starts at the margin and spans most of it:
            // it fills the owner, however far from the other edge it was drawn.
            const bool fillsFromMargin = mayGrow && e.start >= 0 && e.start <= m_t.marginTwips &&
                                         double(e.length) >= m_t.spanShare * double(ownerLength) && showsMore;
            const bool direct = nearFarEdge(e, ownerLength) || fillsFromMargin;
            // A panel of fields over a list at the bottom: the list takes the growth down, the panel keeps its height.
            if (!axis.horizontal && direct && mayGrow && isList(e) && panelsJustBefore(e, extents, panels)) {
                e.role = Extent::Role::Grows;
                addIfAllowed(e.object, axis.size);
                continue;
            }
            if (e.yieldsToList)
                continue;
            const bool anyBeside = anyNeighbourBeyond(e, extents, byStart, [](size_t) { return true; });
            if (!direct && !anyBeside)
                continue;
            const bool spans = mayGrow && double(e.length) >= m_t.spanShare * double(ownerLength);
            // Through its neighbours a control grows up to them when it is the field before a button, or the
            // list or memo above the buttons; buttons, captions and pictures move with them instead.
            // A one-line field grows only up to a button, as the search box before its Go: beside fields it stays
            // short. Drawn near the edge itself, it still grows up to its button rather than leave its caption.
            const bool oneLine = axis.horizontal && m_kinds.is(e.object, ObjectKinds::OneLine);
            const bool growsUpToThem = (!direct || (oneLine && anyBeside)) && mayGrow && showsMore &&
                                       (double(e.start) < m_t.farShare * double(ownerLength) ||
                                        double(e.crossLength) >= m_t.spanShare * double(ownerCross)) &&
                                       (!oneLine || growsUpToButtons(e, extents, byStart));
            if (spans || growsUpToThem) {
                e.role = Extent::Role::Grows;
                if (direct && spans)
                    addIfAllowed(e.object, axis.size);
                else
                    growsBeside.push_back(i);
                continue;
            }
            e.role = Extent::Role::Member;
            e.group = i;
            neighboursBeyond(e, extents, byStart, beside);
            for (size_t b : beside)
                if (extents[b].role == Extent::Role::Member)
                    extents[groupOf(extents, b)].group = groupOf(extents, i);
            e.followedByOthers =
                axis.horizontal && m_kinds.is(e.object, ObjectKinds::Button) && anyOther(extents, beside);
        }
        joinColumns(extents);
        if (!axis.horizontal)
            joinRows(extents);
        const size_t owner = m_layout.objects[children.front()].owner;
        const bool nested = owner != 0 && !stretchesWithForm(m_layout.objects[owner], axis.horizontal);
        const bool buttonsOnly = nested || (!axis.horizontal && drawnInCorner(extents, ownerLength, fullLength));
        std::vector<char> moving = movingGroups(extents, ownerLength, axis, buttonsOnly, bar);
        holdButtonsAmongStaying(extents, moving, axis);
        for (size_t i = 0; i < extents.size(); ++i)
            if (extents[i].role == Extent::Role::Member && moving[groupOf(extents, i)])
                addIfAllowed(extents[i].object, axis.position);
        for (size_t grows : growsBeside)
            if (anyNeighbourBeyond(extents[grows], extents, byStart,
                                   [&](size_t b) { return extents[b].aligned || moving[groupOf(extents, b)]; }))
                addIfAllowed(extents[grows].object, axis.size);
        // A line across the axis separates what lies on both sides of it, and moves with what lies just beyond.
        for (size_t line : separators) {
            const Extent& e = extents[line];
            const Extent* next = nullptr;
            for (const Extent& b : extents)
                if (b.length > 0 && b.start >= e.start && b.start - e.start <= m_t.nearTwips && b.hidden == e.hidden &&
                    overlapsAcross(e, b) && (!next || b.start < next->start))
                    next = &b;
            if (next && m_plan.has(next->object, axis.position))
                addIfAllowed(e.object, axis.position);
        }
    }

    bool keepApart(const std::vector<size_t>& children) { return keepSiblingsApart(m_layout, children, m_plan); }
    bool followAnchors(const Anchoring& anchoring, bool onlyMore = false) {
        return ::followAnchors(m_layout, anchoring, m_plan, onlyMore);
    }

    Plan take() { return std::move(m_plan); }
    const ObjectKinds& kinds() const { return m_kinds; }

    const Plan& plan() const { return m_plan; }
    Plan& plan() { return m_plan; }

private:
    // Where the layout drawn inside the owner ends when nothing lies near the owner's far edge: its far edge
    // mirrors the margin before its near edge. Controls drawn in the top left corner of a form that then grew in
    // the designer are laid out as if the form ended there; a lone control is no layout.
    int64_t drawnLength(const std::vector<Extent>& extents, int64_t fullLength) const {
        int64_t first = INT64_MAX, last = 0;
        size_t drawn = 0;
        for (const Extent& e : extents)
            if (!e.hidden && m_layout.objects[e.object].align == 0 && e.length > 0 && e.start >= 0 &&
                e.end() <= fullLength) {
                first = std::min(first, e.start);
                last = std::max(last, e.end());
                ++drawn;
            }
        const double near = std::max(double(m_t.edgeTwips), m_t.nearShare * double(fullLength));
        if (drawn < 2 || double(fullLength - last) <= near)
            return fullLength;
        return std::min(fullLength, last + first);
    }

    // The layout ends short of the owner's far edge and nothing hangs past it: what ends it stands where it was
    // drawn, under its title, and only buttons there follow the edge down (the last row of fields of a sheet stays
    // with its section).
    bool drawnInCorner(const std::vector<Extent>& extents, int64_t ownerLength, int64_t fullLength) const {
        return ownerLength < fullLength && std::none_of(extents.begin(), extents.end(), [&](const Extent& e) {
                   return !e.hidden && e.length > 0 && e.end() > fullLength;
               });
    }

    // The children lie in one row: one line across meets them all, or VB aligns their owner as a bar.
    bool oneRow(const std::vector<size_t>& children) const {
        const size_t owner = m_layout.objects[children.front()].owner;
        if (owner != 0 && m_layout.objects[owner].align != 0)
            return true;
        int64_t lowestTop = INT64_MIN, highestBottom = INT64_MAX;
        for (size_t child : children) {
            const ObjectPlace& r = m_layout.objects[child].row;
            lowestTop = std::max<int64_t>(lowestTop, r.OBJTOP);
            highestBottom = std::min<int64_t>(highestBottom, int64_t(r.OBJTOP) + r.OBJHEIGHT);
        }
        return children.size() > 1 && owner != 0 && lowestTop < highestBottom;
    }

    // No sibling starts beyond the object (a hand's overlap short of its far edge) level with it across; a bar VB
    // aligns there moves out of its way. Beyond a large picture box only captions may lie, which it pushes along:
    // the figures and legends beside a chart.
    bool nothingBeyond(const Extent& e, const std::vector<Extent>& extents, const std::vector<size_t>& byStart) const {
        const int64_t from = e.end() - std::min<int64_t>(m_t.overlapTwips, e.length / 2);
        auto next = std::lower_bound(byStart.begin(), byStart.end(), from,
                                     [&](size_t i, int64_t at) { return extents[i].start < at; });
        const bool chart = m_layout.objects[e.object].row.OBJTYPE == u"VB.PictureBox";
        return std::none_of(next, byStart.end(), [&](size_t i) {
            const Extent& b = extents[i];
            return &b != &e && b.hidden == e.hidden && !b.aligned && b.length > 0 && b.crossLength > 0 &&
                   overlapsAcross(e, b) && !(chart && m_kinds.is(b.object, ObjectKinds::Caption));
        });
    }

    // `e` lies inside `b` both ways, give or take what a hand misses by.
    bool within(const Extent& e, const Extent& b) const {
        return &e != &b && e.hidden == b.hidden && e.start >= b.start - m_t.overlapTwips &&
               e.end() <= b.end() + m_t.overlapTwips && e.crossStart >= b.crossStart - m_t.overlapTwips &&
               e.crossEnd() <= b.crossEnd() + m_t.overlapTwips;
    }

    bool isPanel(const Extent& e) const {
        const QString& type = m_layout.objects[e.object].row.OBJTYPE;
        return (type == u"VB.PictureBox" || type == u"VB.Frame") && m_kinds.is(e.object, ObjectKinds::Holder);
    }

    // A list, grid, tree or other control that shows more both ways; no panel.
    bool isList(const Extent& e) const {
        const QString& type = m_layout.objects[e.object].row.OBJTYPE;
        return type != u"VB.PictureBox" && type != u"VB.Frame" && !m_kinds.is(e.object, ObjectKinds::Line) &&
               m_kinds.showsMore(e.object, false) && m_kinds.showsMore(e.object, true) &&
               !m_kinds.is(e.object, ObjectKinds::Holder);
    }

    // `b` starts just beyond `e` (a hand's overlap inside it at most), level with it across.
    bool justBeyond(const Extent& e, const Extent& b) const {
        const int64_t slack = std::min<int64_t>(m_t.overlapTwips, e.length / 2);
        return &b != &e && b.length > 0 && b.hidden == e.hidden && b.start >= e.end() - slack &&
               b.start - e.end() <= m_t.nearTwips && overlapsAcross(e, b);
    }

    // Marks the panels just before the list, which leave it the growth; whether there are any.
    bool panelsJustBefore(const Extent& e, std::vector<Extent>& extents, const std::vector<size_t>& panels) const {
        auto next = std::lower_bound(panels.begin(), panels.end(), e.start - m_t.nearTwips,
                                     [&](size_t i, int64_t at) { return extents[i].end() < at; });
        bool any = false;
        for (; next != panels.end() && extents[*next].end() <= e.start + m_t.overlapTwips; ++next)
            if (justBeyond(extents[*next], e))
                any = extents[*next].yieldsToList = true;
        return any;
    }

    bool nearFarEdge(const Extent& e, int64_t ownerLength) const {
        const int64_t gap = ownerLength - e.end();
        const double near = std::max(double(m_t.edgeTwips), m_t.nearShare * double(ownerLength));
        // Past the edge counts as near when the control starts inside: forms often let a frame's border or a
        // report viewer overhang it, and keep the overhang as the form grows.
        return (gap >= -int64_t(m_t.nearTwips) || e.start < ownerLength) && double(gap) <= near;
    }

    // The siblings that start just beyond the object, beside it across, and reach the far edge without
    // growing: the object reaches the edge through them.
    void neighboursBeyond(const Extent& e, const std::vector<Extent>& extents, const std::vector<size_t>& byStart,
                          std::vector<size_t>& found) const {
        found.clear();
        anyNeighbourBeyond(e, extents, byStart, [&](size_t b) {
            found.push_back(b);
            return false;
        });
    }

    // Whether found(b) holds for one of them, asked in the order they start.
    template <typename Found>
    bool anyNeighbourBeyond(const Extent& e, const std::vector<Extent>& extents, const std::vector<size_t>& byStart,
                            Found&& found) const {
        // A neighbour that starts a few twips inside the control still lies beyond it, as drawn by hand.
        const int64_t from = e.end() - std::min<int64_t>(m_t.overlapTwips, e.length / 2);
        auto next = std::lower_bound(byStart.begin(), byStart.end(), from,
                                     [&](size_t i, int64_t at) { return extents[i].start < at; });
        for (; next != byStart.end() && extents[*next].start - e.end() <= m_t.nearTwips; ++next) {
            const Extent& b = extents[*next];
            if (b.start <= e.start || b.end() <= e.end())
                continue;
            if ((b.role == Extent::Role::Member || (b.aligned && b.length > 0)) && b.hidden == e.hidden &&
                overlapsAcross(e, b) && found(*next))
                return true;
        }
        return false;
    }

    // Whether a member beyond is neither a button nor a caption or picture that goes along with buttons: a
    // check box, an option, a field.
    bool anyOther(const std::vector<Extent>& extents, const std::vector<size_t>& beside) const {
        return std::any_of(beside.begin(), beside.end(), [&](size_t b) {
            const LayoutObject& o = m_layout.objects[extents[b].object];
            return extents[b].role == Extent::Role::Member && !m_kinds.is(extents[b].object, ObjectKinds::Button) &&
                   !m_kinds.is(extents[b].object, ObjectKinds::Caption) && o.row.OBJTYPE != u"VB.Image";
        });
    }

    // A one-line field widens only up to a button (the path box before Browse...; the button moves only where
    // buttons end its row), and not when a button stands just before it: that field holds the button's value, a
    // number or a word, and stays short.
    bool growsUpToButtons(const Extent& e, const std::vector<Extent>& extents,
                          const std::vector<size_t>& byStart) const {
        const auto button = [&](size_t b) { return m_kinds.is(extents[b].object, ObjectKinds::Button); };
        if (!anyNeighbourBeyond(e, extents, byStart, button))
            return false;
        const int64_t slack = std::min<int64_t>(m_t.overlapTwips, e.length / 2);
        return std::none_of(extents.begin(), extents.end(), [&](const Extent& b) {
            return &b != &e && b.length > 0 && b.hidden == e.hidden && b.end() <= e.start + slack &&
                   e.start - b.end() <= m_t.nearTwips && overlapsAcross(e, b) &&
                   m_kinds.is(b.object, ObjectKinds::Button);
        });
    }

    // Like controls at the same place along the axis, one above the other (a column of buttons, the rows of a
    // grid of fields), reach the edge together when one does: they do not tear apart.
    void joinColumns(std::vector<Extent>& extents) const {
        std::vector<size_t> order(extents.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        const auto type = [&](size_t i) { return m_kinds.typeRank(extents[i].object); };
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const Extent &x = extents[a], &y = extents[b];
            return type(a) != type(b)   ? type(a) < type(b)
                   : x.start != y.start ? x.start < y.start
                                        : x.length < y.length;
        });
        for (size_t first = 0; first < order.size();) {
            size_t last = first + 1;
            const Extent& head = extents[order[first]];
            while (last < order.size() && type(order[last]) == type(order[first]) &&
                   extents[order[last]].start - head.start <= ColumnTwips &&
                   std::abs(extents[order[last]].length - head.length) <= ColumnTwips &&
                   extents[order[last]].hidden == head.hidden)
                ++last;
            const auto member = std::find_if(order.begin() + int64_t(first), order.begin() + int64_t(last),
                                             [&](size_t i) { return extents[i].role == Extent::Role::Member; });
            if (last - first > 1 && member != order.begin() + int64_t(last)) {
                for (size_t k = first; k < last; ++k) {
                    Extent& e = extents[order[k]];
                    if (e.role == Extent::Role::Apart && e.length > 0 && !e.aligned) {
                        e.role = Extent::Role::Member;
                        e.group = order[k];
                    }
                    if (e.role == Extent::Role::Member)
                        extents[groupOf(extents, order[k])].group = groupOf(extents, *member);
                }
            }
            first = last;
        }
    }

    // Down, the controls of one row at the far edge, side by side, move as a whole: the button after a path box
    // at the bottom of a frame takes the box along rather than leave it behind.
    void joinRows(std::vector<Extent>& extents) const {
        std::vector<size_t> members;
        for (size_t i = 0; i < extents.size(); ++i)
            if (extents[i].role == Extent::Role::Member)
                members.push_back(i);
        std::sort(members.begin(), members.end(),
                  [&](size_t a, size_t b) { return extents[a].crossStart < extents[b].crossStart; });
        for (size_t k = 0; k < members.size(); ++k) {
            const Extent& a = extents[members[k]];
            for (size_t l = k + 1; l < members.size() && extents[members[l]].crossStart - a.crossEnd() <= m_t.nearTwips;
                 ++l) {
                const Extent& b = extents[members[l]];
                const int64_t level = std::min(a.end(), b.end()) - std::max(a.start, b.start);
                if (b.hidden == a.hidden && 2 * level >= std::min(a.length, b.length))
                    extents[groupOf(extents, members[l])].group = groupOf(extents, members[k]);
            }
        }
    }

    // A group moves as a whole when all of it starts in the owner's far part and every member may move;
    // else it stays as a whole.
    // Captions follow the field or button they name, never alone; inside a frame or picture box only buttons
    // move, as developers grow a container and the one control that fills it and leave the rest; buttonsOnly says so.
    std::vector<char> movingGroups(std::vector<Extent>& extents, int64_t ownerLength, const LayoutAxis& axis,
                                   bool buttonsOnly, bool bar) const {
        // The facts of each group, in two blocks: every owner calls this along both axes.
        const size_t n = extents.size();
        std::vector<char> flags(7 * n, 0);
        std::fill(flags.begin(), flags.begin() + std::ptrdiff_t(4 * n), 1);
        const std::span<char> allFar(flags.data(), n), allMovable(flags.data() + n, n),
            allPastQuarter(flags.data() + 2 * n, n), allOnBar(flags.data() + 3 * n, n),
            anyButton(flags.data() + 4 * n, n), anyNotLabel(flags.data() + 5 * n, n), anyPanel(flags.data() + 6 * n, n);
        // The bars VB aligns among the siblings: a control drawn on one is part of its content.
        std::vector<size_t> bars;
        for (size_t i = 0; i < n; ++i)
            if (m_layout.objects[extents[i].object].align != 0 && extents[i].length > 0)
                bars.push_back(i);
        std::vector<int64_t> bounds(3 * n, 0);
        std::fill(bounds.begin(), bounds.begin() + std::ptrdiff_t(n), INT64_MAX);
        std::fill(bounds.begin() + std::ptrdiff_t(n), bounds.begin() + std::ptrdiff_t(2 * n), INT64_MIN);
        const std::span<int64_t> first(bounds.data(), n), last(bounds.data() + n, n), members(bounds.data() + 2 * n, n);
        for (size_t i = 0; i < extents.size(); ++i) {
            if (extents[i].role != Extent::Role::Member)
                continue;
            const size_t g = groupOf(extents, i);
            const double start = double(extents[i].start);
            // A row a few twips short of the middle is drawn in the far half all the same.
            allFar[g] = allFar[g] && start >= m_t.farShare * double(ownerLength) - m_t.overlapTwips;
            allPastQuarter[g] = allPastQuarter[g] && start >= m_t.farShare / 2 * double(ownerLength);
            allMovable[g] = allMovable[g] && mayFollow(m_layout, extents[i].object, axis.position);
            allOnBar[g] = allOnBar[g] && std::any_of(bars.begin(), bars.end(),
                                                     [&](size_t b) { return within(extents[i], extents[b]); });
            anyButton[g] = anyButton[g] || m_kinds.is(extents[i].object, ObjectKinds::Button);
            anyPanel[g] = anyPanel[g] || extents[i].followedByOthers;
            anyNotLabel[g] = anyNotLabel[g] || !m_kinds.is(extents[i].object, ObjectKinds::Caption);
            ++members[g];
            first[g] = std::min(first[g], extents[i].start);
            last[g] = std::max(last[g], extents[i].end());
        }
        std::vector<char> moving(extents.size(), 0);
        for (size_t g = 0; g < extents.size(); ++g) {
            // A row of buttons across lies in the far half as a whole when its middle does (Add beside Cancel
            // at the right end of a dialog), and it keeps clear of the near quarter, where a row starts that
            // runs along the whole owner.
            const bool rowInFarHalf = axis.horizontal && members[g] > 1 && allPastQuarter[g] &&
                                      double(first[g] + last[g]) / 2 >= m_t.farShare * double(ownerLength);
            // Across, fields and captions chase the edge only chained to a button that ends its row, or as the
            // content of a bar, or drawn on one (the search box on a tool bar): a button with check boxes or fields
            // after it belongs to a panel that stays whole.
            const bool onBar = bar || allOnBar[g];
            // Down, many controls chained over a third of the owner are a block of the layout (a table of figures, a
            // keypad, a sheet of panels), not the controls at its edge: it stays where it was drawn with what is above.
            if (!axis.horizontal && members[g] > BlockMembers && 3 * (last[g] - first[g]) > ownerLength)
                continue;
            moving[g] = allMovable[g] && (allFar[g] || rowInFarHalf) && (anyNotLabel[g] || onBar) &&
                        (!buttonsOnly || anyButton[g]) && (!axis.horizontal || (anyButton[g] && !anyPanel[g]) || onBar);
        }
        return moving;
    }

    // One of a sheet of like sections, small in the room beyond it: a control of the same type and length along the
    // axis stands in its column, or one of its size both ways lies before or after it, and the gap to the far edge is
    // longer than the control.
    bool sheetSection(const Extent& e, const std::vector<Extent>& extents, int64_t ownerLength) const {
        if (ownerLength - e.end() <= e.length)
            return false;
        const QString& type = m_layout.objects[e.object].row.OBJTYPE;
        const auto same = [](int64_t x, int64_t y) { return std::abs(x - y) <= ColumnTwips; };
        return std::any_of(extents.begin(), extents.end(), [&](const Extent& b) {
            return &b != &e && b.hidden == e.hidden && same(b.length, e.length) &&
                   (same(b.start, e.start) ||
                    (same(b.crossStart, e.crossStart) && same(b.crossLength, e.crossLength))) &&
                   m_layout.objects[b.object].row.OBJTYPE == type;
        });
    }

    // A group of buttons alone among controls that stay keeps its place with them: across, a button in a column of a
    // dense panel, with a control that stays just above it and one just below; down, the button in the row of the
    // options at the bottom of a frame, level with a field, option or check box that stays there.
    void holdButtonsAmongStaying(std::vector<Extent>& extents, std::vector<char>& moving, const LayoutAxis& axis) {
        std::vector<char> onlyButtons(extents.size(), 1), held(extents.size(), 0);
        for (size_t i = 0; i < extents.size(); ++i)
            if (extents[i].role == Extent::Role::Member)
                onlyButtons[groupOf(extents, i)] &= char(m_kinds.is(extents[i].object, ObjectKinds::Button));
        const auto stays = [&](size_t b) {
            return extents[b].role == Extent::Role::Apart ||
                   (extents[b].role == Extent::Role::Member && !moving[groupOf(extents, b)]);
        };
        for (size_t i = 0; i < extents.size(); ++i) {
            if (extents[i].role != Extent::Role::Member)
                continue;
            const size_t g = groupOf(extents, i);
            if (moving[g] && onlyButtons[g] && !held[g])
                held[g] =
                    char(axis.horizontal ? betweenStaying(extents, i, stays) : levelWithStaying(extents, i, stays));
        }
        for (size_t g = 0; g < extents.size(); ++g)
            if (held[g])
                moving[g] = 0;
    }

    // The nearest siblings just before and just after the control across, level with it along the axis, both stay.
    template <typename Stays> bool betweenStaying(const std::vector<Extent>& extents, size_t i, Stays&& stays) const {
        const Extent& e = extents[i];
        size_t before = SIZE_MAX, after = SIZE_MAX;
        for (size_t b = 0; b < extents.size(); ++b) {
            const Extent& x = extents[b];
            if (b == i || x.hidden != e.hidden || x.length <= 0 || x.crossLength <= 0 || x.aligned ||
                !(x.start < e.end() && e.start < x.end()))
                continue;
            if (x.crossEnd() <= e.crossStart + m_t.overlapTwips && x.crossStart < e.crossStart &&
                (before == SIZE_MAX || x.crossEnd() > extents[before].crossEnd()))
                before = b;
            if (x.crossStart >= e.crossEnd() - m_t.overlapTwips && x.crossEnd() > e.crossEnd() &&
                (after == SIZE_MAX || x.crossStart < extents[after].crossStart))
                after = b;
        }
        return before != SIZE_MAX && after != SIZE_MAX && e.crossStart - extents[before].crossEnd() <= m_t.edgeTwips &&
               extents[after].crossStart - e.crossEnd() <= m_t.edgeTwips && stays(before) && stays(after);
    }

    // A field, option or check box that reaches the edge with the control and stays lies level with it along the axis,
    // most of each beside the other.
    template <typename Stays> bool levelWithStaying(const std::vector<Extent>& extents, size_t i, Stays&& stays) const {
        const Extent& e = extents[i];
        for (size_t b = 0; b < extents.size(); ++b) {
            const Extent& x = extents[b];
            const int64_t level = std::min(e.end(), x.end()) - std::max(e.start, x.start);
            if (b != i && x.hidden == e.hidden && x.role == Extent::Role::Member && x.length > 0 &&
                2 * level >= x.length && 2 * level >= e.length &&
                !m_kinds.is(x.object, ObjectKinds::Button | ObjectKinds::Caption) && stays(b))
                return true;
        }
        return false;
    }

    bool addIfAllowed(size_t object, ResizeRule rule) {
        if (!mayFollow(m_layout, object, rule))
            return false;
        m_plan.add(object, rule);
        return true;
    }

    const FormLayout& m_layout;
    const ObjectKinds m_kinds;
    const PlanThresholds& m_t;
    Plan m_plan;
};

} // namespace

Plan inferPlan(const FormLayout& layout) {
    return inferPlan(layout, PlanThresholds());
}

Plan inferPlan(const FormLayout& layout, const PlanThresholds& thresholds) {
    Inference inference(layout, thresholds);
    if (layout.objects.front().fixedSize)
        return inference.take();
    const ObjectKinds& kinds = inference.kinds();
    const unsigned placed = ObjectKinds::RunTimeSize | ObjectKinds::Line;
    std::vector<std::vector<size_t>> children(layout.objects.size()), siblings(layout.objects.size());
    {
        std::vector<uint32_t> counts(layout.objects.size(), 0);
        for (size_t i = 1; i < layout.objects.size(); ++i)
            counts[layout.objects[i].owner] += kinds.is(i, placed) ? 1 : 0;
        for (size_t owner = 0; owner < counts.size(); ++owner)
            if (counts[owner] > 0) {
                siblings[owner].reserve(counts[owner]);
                children[owner].reserve(counts[owner]);
            }
    }
    for (size_t i = 1; i < layout.objects.size(); ++i)
        if (kinds.is(i, placed))
            siblings[layout.objects[i].owner].push_back(i);
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        if (kinds.is(i, placed) && !kinds.is(i, ObjectKinds::Parked) && !placedByTheProgram(o) &&
            shownTwin(layout, siblings[o.owner], i) == SIZE_MAX)
            children[o.owner].push_back(i);
    }
    // File order puts every owner before its children, so its own rules are known when they are planned.
    for (size_t owner = 0; owner < layout.objects.size(); ++owner) {
        if (children[owner].empty())
            continue;
        for (const LayoutAxis& axis : LayoutAxes)
            if (owner == 0 || inference.plan().has(owner, axis.size) ||
                stretchesWithForm(layout.objects[owner], axis.horizontal))
                inference.planChildren(children[owner], axis);
        const Anchoring anchors = anchoring(layout, kinds, children[owner]);
        inference.followAnchors(anchors);
        followShownTwins(layout, siblings[owner], inference.plan());
        spreadScales(layout, children[owner], inference.plan());
        // Parked controls get no rule of their own, but nothing may grow over them either. A field that moved out of
        // the way takes its caption along; siblings kept apart stay apart while nothing more moves.
        const bool settled = inference.keepApart(siblings[owner]);
        if (inference.followAnchors(anchors, true) || !settled)
            inference.keepApart(siblings[owner]);
        followHosts(layout, siblings[owner], inference.plan());
    }
    return inferShares(layout, kinds, inference.take(), thresholds);
}
