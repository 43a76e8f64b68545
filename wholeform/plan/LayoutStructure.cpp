#include "LayoutStructure.h"

#include "LayoutAxis.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Captions this far from their field name it, as hands draw them: the gap between a caption and its field in
// the corpus's forms is at most a quarter of an inch in all but a few.
constexpr int64_t CaptionGapTwips = 360;
// What a hand misses by when it draws one control against another.
constexpr int64_t HandOverlapTwips = 120;
// A spin button touches its box, or nearly: a pixel or two of drawing.
constexpr int64_t SpinGapTwips = 60;

int64_t overlap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
    return std::min(a1, b1) - std::max(a0, b0);
}

} // namespace

bool showsOneLine(const LayoutObject& o) {
    const QString& type = o.row.OBJTYPE;
    if (type == u"VB.TextBox")
        return !o.multiLine || o.row.OBJHEIGHT <= OneLineTwips;
    return type == u"VB.ComboBox" || type == u"VB.DriveListBox" || type == u"MSMask.MaskEdBox" ||
           type == u"MSComCtl2.DTPicker" || type == u"MSComctlLib.ImageCombo";
}

bool parkedOutside(const FormLayout& layout, size_t object) {
    const LayoutObject& o = layout.objects[object];
    for (const LayoutAxis& axis : LayoutAxes) {
        const AxisExtent e = axisExtent(o, axis);
        const int64_t owner = ownerReferenceTwips(layout, object, axis.size);
        if (e.length <= 0 || owner <= 0)
            continue;
        const int64_t inside = overlap(e.start, e.end(), 0, owner);
        if (2 * std::max<int64_t>(inside, 0) < e.length)
            return true;
    }
    return false;
}

std::vector<Attachment> attachments(const FormLayout& layout, const std::vector<size_t>& children, bool horizontal) {
    return attachments(layout, ObjectKinds(layout), children, horizontal);
}

std::vector<Attachment> attachments(const FormLayout& layout, const ObjectKinds& kinds,
                                    const std::vector<size_t>& children, bool horizontal) {
    const LayoutAxis& axis = horizontal ? Across : Down;
    struct Placed {
        size_t object;
        AxisExtent extent;
        bool hidden;
        // Not a field but a button, check box or option: only a caption just above it names it, as the title
        // over a pair of buttons or the digits over a row of bits.
        bool headed = false;
    };
    // Shapes, and fields by where they start along the axis: a caption looks only at the fields near it.
    std::vector<Placed> shapes, fields;
    fields.reserve(children.size());
    for (size_t child : children) {
        const LayoutObject& o = layout.objects[child];
        Placed p{child, axisExtent(o, axis), onHiddenTabPage(o)};
        if (p.extent.length <= 0 || p.extent.crossLength <= 0)
            continue;
        p.headed = !horizontal && kinds.is(child, ObjectKinds::Pressed);
        if (kinds.is(child, ObjectKinds::Shape))
            shapes.push_back(p);
        else if (kinds.is(child, ObjectKinds::Field) || p.headed)
            fields.push_back(p);
    }
    std::sort(fields.begin(), fields.end(),
              [](const Placed& a, const Placed& b) { return a.extent.start < b.extent.start; });
    int64_t longestField = 0;
    for (const Placed& f : fields)
        longestField = std::max(longestField, f.extent.length);
    std::vector<Attachment> found;
    found.reserve(children.size());
    for (size_t object : children) {
        const LayoutObject& o = layout.objects[object];
        const bool caption = kinds.is(object, ObjectKinds::Caption), spin = kinds.is(object, ObjectKinds::Spin);
        const bool framable = !kinds.is(object, ObjectKinds::Shape);
        const AxisExtent e = axisExtent(o, axis);
        const bool hidden = onHiddenTabPage(o);
        if (e.length <= 0 || e.crossLength <= 0)
            continue;
        Attachment field{object, object}, frame{object, object};
        int64_t fieldGap = INT64_MAX, frameArea = INT64_MAX;
        // Inside a shape: the smallest shape around it is its frame.
        for (const Placed& shape : shapes) {
            const AxisExtent& f = shape.extent;
            if (shape.object != object && shape.hidden == hidden && framable && f.start <= e.start &&
                e.end() <= f.end() && f.crossStart <= e.crossStart && e.crossEnd() <= f.crossEnd() &&
                f.length * f.crossLength < frameArea) {
                frameArea = f.length * f.crossLength;
                frame = Attachment{object, shape.object, false, true};
            }
        }
        if (caption || spin) {
            const int64_t reach = spin ? SpinGapTwips : CaptionGapTwips;
            // A field before the control ends at most `reach` before it; one after it starts at most `reach` after it.
            const auto from = std::lower_bound(fields.begin(), fields.end(), e.start - reach - longestField,
                                               [](const Placed& p, int64_t at) { return p.extent.start < at; });
            std::vector<const Placed*> heads;
            for (auto it = from; it != fields.end() && it->extent.start <= e.end() + reach; ++it) {
                const AxisExtent& f = it->extent;
                if (it->object == object || it->hidden != hidden)
                    continue;
                // Beside it across: most of the smaller of the two lies level with the other.
                const int64_t level = overlap(e.crossStart, e.crossEnd(), f.crossStart, f.crossEnd());
                if (2 * level < std::min(e.crossLength, f.crossLength))
                    continue;
                const int64_t gapBefore = f.start - e.end(), gapAfter = e.start - f.end();
                // Drawn a few twips into its field still names it.
                const int64_t slack = std::min<int64_t>(SpinGapTwips, std::min(e.length, f.length) / 2);
                if (it->headed) {
                    if (caption && gapBefore >= -slack && gapBefore <= reach)
                        heads.push_back(&*it);
                } else if (caption && gapBefore >= -slack && gapBefore <= reach && gapBefore < fieldGap) {
                    fieldGap = gapBefore;
                    field = Attachment{object, it->object, true, false};
                } else if (gapAfter >= -slack && gapAfter <= reach && gapAfter < fieldGap) {
                    fieldGap = gapAfter;
                    field = Attachment{object, it->object, false, false};
                }
            }
            // A title heads the controls under it only when they lie in one block under most of it: a note drawn
            // over buttons far apart, or a line of text over a small button at its end, heads none of them.
            std::sort(heads.begin(), heads.end(),
                      [](const Placed* a, const Placed* b) { return a->extent.crossStart < b->extent.crossStart; });
            int64_t reached = heads.empty() ? 0 : heads.front()->extent.crossEnd();
            bool oneBlock = true;
            for (const Placed* h : heads) {
                oneBlock = oneBlock && h->extent.crossStart - reached <= CaptionGapTwips;
                reached = std::max(reached, h->extent.crossEnd());
            }
            if (!heads.empty())
                oneBlock =
                    oneBlock &&
                    2 * overlap(e.crossStart, e.crossEnd(), heads.front()->extent.crossStart, reached) >= e.crossLength;
            for (const Placed* h : heads)
                if (oneBlock && h->extent.start - e.end() < fieldGap) {
                    fieldGap = h->extent.start - e.end();
                    field = Attachment{object, h->object, true, false};
                }
        }
        // A caption names its field even inside a frame, and follows the field, which follows the frame.
        const Attachment& best = field.anchor != object ? field : frame;
        if (best.anchor != object)
            found.push_back(best);
    }
    return found;
}

size_t shownTwin(const FormLayout& layout, const std::vector<size_t>& siblings, size_t hidden) {
    const auto area = [](const ObjectPlace& r) { return int64_t(r.OBJWIDTH) * r.OBJHEIGHT; };
    const LayoutObject& h = layout.objects[hidden];
    if (!h.savedHidden || area(h.row) <= 0)
        return SIZE_MAX;
    for (size_t shown : siblings) {
        const LayoutObject& s = layout.objects[shown];
        if (s.savedHidden || area(s.row) <= 0 || onHiddenTabPage(s) != onHiddenTabPage(h))
            continue;
        const AxisExtent a = axisExtent(h, Across), b = axisExtent(s, Across);
        const int64_t common = std::max<int64_t>(0, overlap(a.start, a.end(), b.start, b.end())) *
                               std::max<int64_t>(0, overlap(a.crossStart, a.crossEnd(), b.crossStart, b.crossEnd()));
        // Nine tenths of each is the other: the same place, give or take a hand's drawing.
        if (10 * common >= 9 * area(h.row) && 10 * common >= 9 * area(s.row))
            return shown;
    }
    return SIZE_MAX;
}

bool placedByTheProgram(const LayoutObject& o) {
    const QString& type = o.row.OBJTYPE;
    return o.savedHidden && (type == u"VB.PictureBox" || type == u"VB.Image" || type == u"VB.Frame");
}

bool floatsOverSiblings(const FormLayout& layout, const std::vector<size_t>& siblings, size_t object) {
    const LayoutObject& o = layout.objects[object];
    // One parked off the form stays out of sight as the form grows.
    if (!placedByTheProgram(o) || parkedOutside(layout, object) || shownTwin(layout, siblings, object) != SIZE_MAX)
        return false;
    const AxisExtent a = axisExtent(o, Across);
    return std::any_of(siblings.begin(), siblings.end(), [&](size_t other) {
        const LayoutObject& s = layout.objects[other];
        const AxisExtent b = axisExtent(s, Across);
        // More than a hand's overlap both ways: drawn over the sibling, not against it; over another floating panel
        // too.
        return other != object && (!s.savedHidden || placedByTheProgram(s)) && b.length > 0 && b.crossLength > 0 &&
               onHiddenTabPage(s) == onHiddenTabPage(o) &&
               overlap(a.start, a.end(), b.start, b.end()) > HandOverlapTwips &&
               overlap(a.crossStart, a.crossEnd(), b.crossStart, b.crossEnd()) > HandOverlapTwips;
    });
}

void followHosts(const FormLayout& layout, const std::vector<size_t>& siblings, Plan& plan) {
    for (size_t panel : siblings) {
        if (!floatsOverSiblings(layout, siblings, panel))
            continue;
        const LayoutObject& o = layout.objects[panel];
        const AxisExtent a = axisExtent(o, Across);
        const auto host = std::find_if(siblings.begin(), siblings.end(), [&](size_t shown) {
            const LayoutObject& s = layout.objects[shown];
            const AxisExtent b = axisExtent(s, Across);
            return !s.savedHidden && onHiddenTabPage(s) == onHiddenTabPage(o) &&
                   b.start <= a.start + HandOverlapTwips && a.end() <= b.end() + HandOverlapTwips &&
                   b.crossStart <= a.crossStart + HandOverlapTwips && a.crossEnd() <= b.crossEnd() + HandOverlapTwips;
        });
        if (host == siblings.end())
            continue;
        for (const LayoutAxis& axis : LayoutAxes)
            if (plan.has(*host, axis.position) && mayFollow(layout, panel, axis.position))
                plan.add(panel, axis.position, plan.share(*host, axis.position));
    }
}

void followShownTwins(const FormLayout& layout, const std::vector<size_t>& siblings, Plan& plan) {
    for (size_t hidden : siblings) {
        const size_t shown = shownTwin(layout, siblings, hidden);
        if (shown == SIZE_MAX)
            continue;
        for (const ResizeRule rule : AllResizeRules)
            if (plan.has(shown, rule) && mayFollow(layout, hidden, rule))
                plan.add(hidden, rule);
    }
}

Anchoring anchoring(const FormLayout& layout, const ObjectKinds& kinds, const std::vector<size_t>& children) {
    Anchoring found;
    for (size_t child : children)
        if (kinds.is(child, ObjectKinds::Parked))
            found.parked.push_back(child);
    // A caption beside its field follows it across and down; one above it only down. Frames first, so that a
    // caption follows its field once the field follows its frame.
    std::vector<std::pair<bool, Attachment>> all;
    for (const bool horizontal : {true, false})
        for (const Attachment& a : attachments(layout, kinds, children, horizontal))
            all.emplace_back(horizontal, a);
    std::stable_partition(all.begin(), all.end(), [](const auto& f) { return f.second.inside; });
    // Called for every owner: a mark per object of the form would make a form of many frames quadratic.
    std::unordered_set<size_t> attached;
    attached.reserve(children.size());
    for (const auto& f : all)
        if (!attached.contains(f.second.object) && !kinds.is(f.second.anchor, ObjectKinds::Parked)) {
            attached.insert(f.second.object);
            found.followed.push_back(f);
        }
    return found;
}

void followAnchors(const FormLayout& layout, const std::vector<size_t>& children, Plan& plan) {
    followAnchors(layout, anchoring(layout, ObjectKinds(layout), children), plan);
}

bool followAnchors(const FormLayout& layout, const Anchoring& anchoring, Plan& plan, bool onlyMore) {
    if (!onlyMore)
        for (size_t child : anchoring.parked)
            plan.clear(child);
    bool added = false;
    const auto add = [&](size_t object, ResizeRule rule) {
        added = added || !(plan.share(object, rule) == WholeGrowth);
        plan.add(object, rule);
    };
    for (const auto& [horizontal, a] : anchoring.followed) {
        for (const LayoutAxis& axis : LayoutAxes) {
            const bool along = axis.horizontal == horizontal;
            // After its anchor along the axis it moves with the anchor's far edge; before it or level with it,
            // with its near edge. Inside a shape it moves with the shape, and stays when the shape grows.
            const bool moves =
                plan.has(a.anchor, axis.position) || (along && !a.before && !a.inside && plan.has(a.anchor, axis.size));
            // What moved out of the way takes the shape drawn around it along.
            if (onlyMore && a.inside && plan.has(a.object, axis.position) && !plan.has(a.anchor, axis.size) &&
                mayFollow(layout, a.anchor, axis.position))
                add(a.anchor, axis.position);
            if (!onlyMore) {
                plan.remove(a.object, axis.size);
                plan.remove(a.object, axis.position);
            }
            if (moves && !plan.has(a.object, axis.size) && mayFollow(layout, a.object, axis.position))
                add(a.object, axis.position);
        }
    }
    return added;
}
