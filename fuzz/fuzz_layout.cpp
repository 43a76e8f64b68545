// libFuzzer target: any bytes that import as a form give a plan whose procedure the preview runs, at the
// design size giving back every stored geometry, at other sizes assigning no negative size, and at a small
// size giving the same layout whether a larger one came before or not. The same bytes read as the text of
// a procedure run or fail with a Failure, never worse; read as a plan file (shares of the growth included),
// they fail with a Failure or give a plan whose text reads back the same and whose procedure runs at every
// size without a negative size.
#include "InferPlan.h"
#include "PlanFile.h"
#include "Procedure.h"
#include "RunProcedure.h"

#include "Failure.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char* promise, const Failure* failure = nullptr) {
    std::fprintf(stderr, "broken promise: %s %s\n", promise, failure ? failure->what() : "");
    std::abort();
}

void check(const QByteArray& bytes) {
    FormLayout layout;
    try {
        layout = readFormLayout(bytes, QStringLiteral("fuzz.frm"));
    } catch (const Failure&) {
        return;
    }
    QString procedure;
    try {
        procedure = writeProcedure(layout, inferPlan(layout));
    } catch (const Failure& failure) {
        broken("the inferred plan writes a procedure", &failure);
    }
    const LayoutObject& form = layout.objects.front();
    const std::vector<Placement> unmoved = designPlacements(layout);
    const ClientSize sizes[] = {{form.row.OBJWIDTH, form.row.OBJHEIGHT},
                                {0, 0},
                                {1, 1},
                                {int64_t(form.row.OBJWIDTH) * 3, int64_t(form.row.OBJHEIGHT) * 3},
                                {int64_t(form.row.OBJWIDTH) / 2, int64_t(form.row.OBJHEIGHT) * 2}};
    for (const ClientSize& size : sizes) {
        std::vector<Placement> placements;
        try {
            placements = runProcedure(procedure, layout, size);
        } catch (const Failure& failure) {
            broken("the preview runs the procedure", &failure);
        }
        if (placements.size() != unmoved.size())
            broken("one placement per object with a size");
        try {
            const std::vector<Placement> large = runProcedure(procedure, layout, sizes[3]);
            const std::vector<Placement> afterLarge = runProcedure(procedure, layout, size, large);
            for (size_t i = 0; i < placements.size(); ++i)
                if (afterLarge[i].left != placements[i].left || afterLarge[i].top != placements[i].top ||
                    afterLarge[i].width != placements[i].width || afterLarge[i].height != placements[i].height)
                    broken("the layout at a size is the same whatever size came before");
        } catch (const Failure& failure) {
            broken("the preview runs the procedure after a larger size", &failure);
        }
        for (size_t i = 0; i < placements.size(); ++i) {
            const bool designSize = &size == &sizes[0];
            const Placement& p = placements[i];
            const Placement& d = unmoved[i];
            if (designSize && (p.left != d.left || p.top != d.top || p.width != d.width || p.height != d.height))
                broken("the design size gives back the stored geometry");
            if ((p.width != d.width && p.width < 0) || (p.height != d.height && p.height < 0))
                broken("no negative size");
        }
    }
}

// A small form with a list, a frame holding a button, a timer and a line.
const FormLayout& smallForm() {
    static const FormLayout layout = readFormLayout(
        QByteArray(
            "VERSION 5.00\r\nBegin VB.Form Form1\r\n   ClientHeight = 4000\r\n   ClientLeft = 60\r\n"
            "   ClientTop = 345\r\n   ClientWidth = 6000\r\n   ScaleHeight = 4000\r\n   ScaleWidth = 6000\r\n"
            "   Begin VB.ListBox lst\r\n      Height = 1000\r\n      Left = 120\r\n      Top = 120\r\n"
            "      Width = 5760\r\n   End\r\n   Begin VB.Frame fra\r\n      Height = 1000\r\n      Left = 0\r\n"
            "      Top = 2000\r\n      Width = 3000\r\n      Begin VB.CommandButton cmd\r\n         Height = 300\r\n"
            "         Left = 100\r\n         Top = 100\r\n         Width = 500\r\n      End\r\n   End\r\n"
            "   Begin VB.Timer tmr\r\n      Left = 0\r\n      Top = 0\r\n   End\r\n"
            "   Begin VB.Line lin\r\n      X1 = 5880\r\n      X2 = 120\r\n      Y1 = 1500\r\n      Y2 = 1800\r\n"
            "   End\r\nEnd\r\n"),
        QStringLiteral("text.frm"));
    return layout;
}

// The bytes as a procedure's text, run on the small form.
void checkText(const QByteArray& bytes) {
    try {
        runProcedure(QString::fromUtf8(bytes), smallForm(), ClientSize{9000, 5000});
    } catch (const Failure&) {
    }
}

// The bytes as a plan file for the small form.
void checkPlan(const QByteArray& bytes) {
    const FormLayout& layout = smallForm();
    Plan plan;
    try {
        plan = readPlanText(QString::fromUtf8(bytes), layout);
    } catch (const Failure&) {
        return;
    }
    try {
        if (!(readPlanText(planText(layout, plan), layout) == plan))
            broken("a plan's text reads back the same plan");
    } catch (const Failure& failure) {
        broken("a plan's text reads back", &failure);
    }
    QString procedure;
    try {
        procedure = writeProcedure(layout, plan);
    } catch (const Failure& failure) {
        broken("a plan that reads writes a procedure", &failure);
    }
    for (const ClientSize size : {ClientSize{6000, 4000}, ClientSize{0, 0}, ClientSize{3000, 9000},
                                  ClientSize{18000, 12000}, ClientSize{2000000000, 2000000000}}) {
        try {
            for (const Placement& p : runProcedure(procedure, layout, size))
                if (p.width < 0 || p.height < 0)
                    broken("a plan that reads assigns no negative size");
        } catch (const Failure& failure) {
            broken("the procedure of a plan that reads runs", &failure);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(bytes);
    checkText(bytes);
    checkPlan(bytes);
    return 0;
}
