// The whole-form layout commands, one library call at a time as fenwold-cli chains them (plan: read,
// infer; procedure: read, infer, write; preview: read, infer, write, run, and for --png the picture),
// each against a floor that makes the same output with no logic around it.
#include "BenchSupport.h"
#include "FormText.h"
#include "LayoutInput.h"

#include "InferPlan.h"
#include "ItemReader.h"
#include "LayoutRules.h"
#include "PreviewPicture.h"
#include "Procedure.h"
#include "RunProcedure.h"

#include <QPainter>
#include <QStringList>

namespace {

void finish(benchmark::State& state, int objects) {
    state.counters["n"] = objects;
}

// Reading: both passes of readFormLayout against one pass of the reader over the same items.
void readOurs(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state) {
        const FormLayout layout = readFormLayout(input.formPath);
        check(layout.objects.size() == input.layout.objects.size(), "the layout read another number of objects");
    }
    finish(state, int(state.range(0)));
}

void readBaseline(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state) {
        ItemReader reader(input.formPath);
        while (!reader.AtEnd())
            benchmark::DoNotOptimize(reader.ReadItem().constData());
    }
    finish(state, int(state.range(0)));
}

// The plan: the rules of every object against one rule written per object from its own geometry
// and its owner's.
void planOurs(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(inferPlan(input.layout).rules.data());
    finish(state, int(state.range(0)));
}

void planBaseline(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    const std::vector<LayoutObject>& objects = input.layout.objects;
    for (auto _ : state) {
        Plan plan(objects.size());
        for (size_t i = 1; i < objects.size(); ++i) {
            const ObjectPlace& row = objects[i].row;
            const ObjectPlace& owner = objects[size_t(objects[i].owner)].row;
            if (int64_t(row.OBJLEFT) + row.OBJWIDTH + 360 >= owner.OBJWIDTH)
                plan.add(i, ResizeRule::KeepWidthGap);
        }
        benchmark::DoNotOptimize(plan.rules.data());
    }
    finish(state, int(state.range(0)));
}

// The procedure: the text against as many lines of one assignment each, formatted and joined.
void procedureOurs(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state) {
        const QString text = writeProcedure(input.layout, input.plan);
        check(text.size() == input.procedure.size(), "the procedure changed");
    }
    finish(state, int(state.range(0)));
}

void procedureBaseline(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state) {
        QStringList lines;
        for (const LayoutInput::Statement& s : input.statements)
            lines.append(QStringLiteral("    ") + s.target + QStringLiteral(".Width = ") + s.owner +
                         QStringLiteral(".ScaleWidth - ") + QString::number(s.twips));
        benchmark::DoNotOptimize(lines.join(QStringLiteral("\r\n")).constData());
    }
    finish(state, int(state.range(0)));
}

// The preview without a picture: the run of the procedure against cutting the same text into lines
// and words and making one placement for every object with a size.
void previewOurs(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state) {
        const std::vector<Placement> placements = runProcedure(input.procedure, input.layout, input.client);
        check(placements.size() == input.resized.size(), "the run placed another number of objects");
    }
    finish(state, int(state.range(0)));
}

void previewBaseline(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state) {
        qsizetype words = 0;
        for (QStringView line : QStringTokenizer(input.procedure, u"\r\n"))
            for (QStringView word : QStringTokenizer(line, u' ', Qt::SkipEmptyParts))
                words += word.size() > 0;
        std::vector<Placement> placements;
        for (const Placement& p : input.design)
            placements.push_back({p.object, p.left, p.top, p.width + words % 2, p.height});
        benchmark::DoNotOptimize(placements.data());
    }
    finish(state, int(state.range(0)));
}

// The picture: previewPicture against the same image filled and, in each of its two panels, every
// box with a size filled, framed and labelled, with nothing computed around them.
void pictureOurs(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state) {
        const QImage image = previewPicture(input.layout, input.paint, input.resized, input.client);
        check(image.size() == input.pictureSize, "the picture changed its size");
    }
    finish(state, int(state.range(0)));
}

void pictureBaseline(benchmark::State& state) {
    const LayoutInput& input = layoutInput(int(state.range(0)));
    for (auto _ : state) {
        QImage image(input.pictureSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(input.pictureFont);
        for (const std::vector<LayoutInput::Box>* panel : {&input.designBoxes, &input.resizedBoxes}) {
            for (const LayoutInput::Box& box : *panel) {
                painter.fillRect(box.rect, QColor(220, 220, 255));
                painter.setPen(QColor(40, 40, 120));
                painter.drawRect(box.rect);
                painter.setPen(Qt::black);
                painter.drawText(box.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, box.label);
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    finish(state, int(state.range(0)));
}

} // namespace

void registerLayout(const BenchOptions& options) {
    const std::vector<int64_t> sizes(options.layoutSizes.begin(), options.layoutSizes.end());
    // Growth figures with no goal, and a picture of 100,000 objects takes seconds: fewer pairs.
    constexpr int leastPairs = 5;
    registerPair(options, "LayoutRead", readOurs, readBaseline, sizes, 0, leastPairs);
    registerPair(options, "LayoutPlan", planOurs, planBaseline, sizes, 0, leastPairs);
    registerPair(options, "LayoutProcedure", procedureOurs, procedureBaseline, sizes, 0, leastPairs);
    registerPair(options, "LayoutPreview", previewOurs, previewBaseline, sizes, 0, leastPairs);
    registerPair(options, "LayoutPicture", pictureOurs, pictureBaseline, sizes, 0, leastPairs);
}
