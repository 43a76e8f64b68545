#include "LayoutInput.h"

#include "BenchSupport.h"

#include "InferPlan.h"
#include "PreviewPicture.h"
#include "Procedure.h"

#include <algorithm>
#include <map>

namespace {

// The boxes previewPicture draws for the placements, as plain rectangles: each inside its owner's,
// at the picture's scale, from the panel's corner.
std::vector<LayoutInput::Box> panelBoxes(const FormLayout& layout, const std::vector<Placement>& placements,
                                         QPointF corner, double scale) {
    std::vector<QRectF> absolute(layout.objects.size());
    std::vector<LayoutInput::Box> boxes;
    size_t next = 0;
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        const QPointF origin = o.owner > 0 ? absolute[size_t(o.owner)].topLeft() : QPointF();
        if (!hasRunTimeSize(o) || next >= placements.size()) {
            absolute[i] = QRectF(origin + QPointF(o.row.OBJLEFT, o.row.OBJTOP), QSizeF());
            continue;
        }
        const Placement& p = placements[next++];
        absolute[i] =
            QRectF(origin + QPointF(double(p.left), double(p.top)), QSizeF(double(p.width), double(p.height)));
        if (p.width > 0 && p.height > 0)
            boxes.push_back({QRectF(corner + absolute[i].topLeft() * scale, absolute[i].size() * scale),
                             codeName(layout, p.object)});
    }
    return boxes;
}

LayoutInput makeInput(int objects) {
    LayoutInput input;
    input.formPath = importFormFile(objects);
    input.layout = readFormLayout(input.formPath, {}, input.paint);
    check(int(input.layout.objects.size()) == objects, "the layout holds another number of objects");
    input.plan = inferPlan(input.layout);
    input.procedure = writeProcedure(input.layout, input.plan);
    for (size_t i = 1; i < input.layout.objects.size(); ++i)
        for (ResizeRule rule : AllResizeRules)
            if (input.plan.has(i, rule))
                input.statements.push_back({codeName(input.layout, i),
                                            codeName(input.layout, size_t(input.layout.objects[i].owner)),
                                            ownerReferenceTwips(input.layout, i, rule)});
    check(!input.statements.empty(), "the plan gives no rule");
    input.client = previewClient(input.layout);
    input.design = designPlacements(input.layout);
    input.resized = runProcedure(input.procedure, input.layout, input.client);
    input.pictureSize = previewPicture(input.layout, input.paint, input.resized, input.client).size();
    input.pictureFont = QFont(QStringLiteral("IPAGothic"));
    input.pictureFont.setPixelSize(11);
    // The scale and the panels' corners as previewPicture places them.
    const LayoutObject& f = input.layout.objects.front();
    const double largest = std::max({double(f.row.OBJWIDTH), double(f.row.OBJHEIGHT), double(input.client.width),
                                     double(input.client.height), 1.0});
    const double scale = std::min(1.0 / TwipsPerPixel, 640 / largest);
    input.designBoxes = panelBoxes(input.layout, input.design, QPointF(16, 38), scale);
    input.resizedBoxes = panelBoxes(input.layout, input.resized, QPointF(32 + f.row.OBJWIDTH * scale, 38), scale);
    return input;
}

} // namespace

ClientSize previewClient(const FormLayout& layout) {
    const LayoutObject& form = layout.objects.front();
    return {form.innerWidth + 3000, form.innerHeight + 1500};
}

const LayoutInput& layoutInput(int objects) {
    static std::map<int, LayoutInput> made;
    auto it = made.find(objects);
    if (it == made.end())
        it = made.emplace(objects, makeInput(objects)).first;
    return it->second;
}
