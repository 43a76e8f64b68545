#include "Corpus.h"

#include "InferPlan.h"
#include "LayoutAxis.h"
#include "LayoutStructure.h"
#include "Procedure.h"
#include "RunProcedure.h"

#include "Failure.h"
#include "FormObjects.h"
#include "ItemReader.h"
#include "ObjectRow.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

bool intersects(const Placement& a, const Placement& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Pairs of controls of one owner, both with an area, that were apart at design and overlap in the placements.
// Bars that VB aligns are left out: VB moves them, not the plan, and only into what lay beyond the form's edge; so are
// hidden panels drawn over their siblings, which the program shows over the form wherever it puts them.
QStringList newOverlaps(const FormLayout& layout, const std::vector<Placement>& design,
                        const std::vector<Placement>& placements) {
    QStringList pairs;
    std::vector<std::vector<size_t>> siblings(layout.objects.size());
    for (size_t i = 1; i < layout.objects.size(); ++i)
        siblings[layout.objects[i].owner].push_back(i);
    const auto counts = [&](size_t i) {
        const size_t object = design[i].object;
        return design[i].width > 0 && design[i].height > 0 && layout.objects[object].align == 0 &&
               !floatsOverSiblings(layout, siblings[layout.objects[object].owner], object);
    };
    for (size_t i = 0; i < design.size(); ++i) {
        const LayoutObject& a = layout.objects[design[i].object];
        if (!counts(i))
            continue;
        for (size_t j = i + 1; j < design.size(); ++j) {
            if (layout.objects[design[j].object].owner != a.owner || !counts(j))
                continue;
            if (!intersects(design[i], design[j]) && intersects(placements[i], placements[j]))
                pairs.append(codeName(layout, design[i].object) + u'/' + codeName(layout, design[j].object));
        }
    }
    return pairs;
}

QList<int64_t> geometry(const std::vector<Placement>& placements) {
    QList<int64_t> values;
    for (const Placement& p : placements)
        values += {p.left, p.top, p.width, p.height};
    return values;
}

// The objects that the procedure positions or sizes in more than one statement.
QStringList changedTwice(const QString& procedure) {
    static const QRegularExpression target(
        QStringLiteral("^\\s+(?:If )?([^ .=]+)\\.(?:Left|Top|Width|Height|Move)\\b"));
    QStringList seen, twice;
    for (const QString& line : procedure.split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch match = target.match(line);
        if (!match.hasMatch() || match.captured(1) == u"Me")
            continue;
        if (seen.contains(match.captured(1)))
            twice.append(match.captured(1));
        seen.append(match.captured(1));
    }
    return twice;
}

} // namespace

// Every corpus form: the inferred plan's procedure parses, gives back every stored geometry at the design
// size, and runs without a failure at sizes from nothing to three times the design; controls apart at design
// stay apart as the form grows, the layout at a size is the same whatever size came before, and each control
// is positioned and sized in one statement. No control keeps both its width gap and its right distance (or
// height and bottom).
class TestLayoutCorpus : public QObject {
    Q_OBJECT
private slots:
    void corpus_data();
    void corpus();
    void structure_data() { corpus_data(); }
    void structure();
    void ownersAsTheImportStores_data() { corpus_data(); }
    void ownersAsTheImportStores();
};

void TestLayoutCorpus::corpus_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("imports");
    FENWOLD_REQUIRE_CORPUS();
    const QDir root(corpusDir());
    for (const QString& path : corpusFiles(QStringLiteral(".frm"))) {
        const QString name = root.relativeFilePath(path);
        // Its bytes are all NUL: it has no header, and the import rightly fails.
        const bool imports = name != u"com-suzuki__Yawase/DT041/frmPrintDialog.frm";
        QTest::newRow(qPrintable(name)) << path << imports;
    }
}

void TestLayoutCorpus::corpus() {
    QFETCH(QString, path);
    QFETCH(bool, imports);
    FormLayout layout;
    try {
        layout = readFormLayout(path);
    } catch (const Failure& failure) {
        QVERIFY2(!imports, qPrintable(failure.reportText()));
        QCOMPARE(failure.number(), int(Failure::InvalidFileFormat));
        return;
    }
    QVERIFY(imports);
    const Plan inferred = inferPlan(layout);
    // A plan file with both is refused; the guess never makes one.
    for (size_t i = 0; i < layout.objects.size(); ++i)
        for (const ResizeRule rule : AllResizeRules)
            QVERIFY2(!inferred.has(i, rule) || !contradictingRule(inferred, i, rule, inferred.share(i, rule)),
                     qPrintable(codeName(layout, i)));
    const QString procedure = writeProcedure(layout, inferred);
    const LayoutObject& form = layout.objects.front();
    try {
        const std::vector<Placement> atDesign =
            runProcedure(procedure, layout, ClientSize{form.row.OBJWIDTH, form.row.OBJHEIGHT});
        size_t next = 0;
        for (size_t i = 1; i < layout.objects.size(); ++i) {
            const ObjectPlace& row = layout.objects[i].row;
            if (next == atDesign.size() || atDesign[next].object != i)
                continue;
            const Placement& p = atDesign[next++];
            QCOMPARE((QList<int64_t>{p.left, p.top, p.width, p.height}),
                     (QList<int64_t>{row.OBJLEFT, row.OBJTOP, row.OBJWIDTH, row.OBJHEIGHT}));
        }
        QCOMPARE(next, atDesign.size());

        const std::vector<Placement> unmoved = designPlacements(layout);
        const double shares[][2] = {{0, 0}, {0.1, 0.1}, {0.25, 0.5}, {0.5, 0.25}, {0.75, 0.75}, {0.9, 1.1},
                                    {1, 0}, {0, 1},     {1.5, 1.5},  {2, 1},      {1, 3},       {3, 3}};
        for (const auto& share : shares) {
            const ClientSize client{int64_t(share[0] * form.row.OBJWIDTH), int64_t(share[1] * form.row.OBJHEIGHT)};
            const std::vector<Placement> placements = runProcedure(procedure, layout, client);
            QCOMPARE(placements.size(), unmoved.size());
            for (size_t i = 0; i < placements.size(); ++i) {
                // A size the procedure set is never negative; one it left keeps its stored value.
                if (placements[i].width != unmoved[i].width)
                    QVERIFY(placements[i].width >= 0);
                if (placements[i].height != unmoved[i].height)
                    QVERIFY(placements[i].height >= 0);
            }
        }
        const std::vector<Placement> design = designPlacements(layout);
        const double larger[][2] = {{1.5, 1}, {2, 1}, {3, 1}, {1, 1.5}, {1, 3}, {1.5, 1.5}, {2, 2}, {3, 3}};
        for (const auto& share : larger) {
            const ClientSize client{int64_t(share[0] * form.row.OBJWIDTH), int64_t(share[1] * form.row.OBJHEIGHT)};
            const QStringList overlaps = newOverlaps(layout, design, runProcedure(procedure, layout, client));
            QVERIFY2(overlaps.isEmpty(), qPrintable(QStringLiteral("%1 x %2: ").arg(client.width).arg(client.height) +
                                                    overlaps.mid(0, 10).join(QStringLiteral(", "))));
        }
        const std::vector<Placement> large = runProcedure(
            procedure, layout, ClientSize{3 * int64_t(form.row.OBJWIDTH), 3 * int64_t(form.row.OBJHEIGHT)});
        for (const ClientSize small : {ClientSize{600, 400}, ClientSize{form.row.OBJWIDTH / 2, form.row.OBJHEIGHT / 2}})
            QCOMPARE(geometry(runProcedure(procedure, layout, small, large)),
                     geometry(runProcedure(procedure, layout, small)));
        QCOMPARE(changedTwice(procedure), QStringList());
    } catch (const Failure& failure) {
        QFAIL(qPrintable(failure.reportText() + u'\n' + procedure));
    }
}

// Every corpus form's plan keeps what belongs together whole: no box one line high grows down, no caption leaves
// the field beside it as the form grows up to three times, and of controls one after the other along an axis,
// beside each other across, at most one grows along it.
void TestLayoutCorpus::structure() {
    QFETCH(QString, path);
    QFETCH(bool, imports);
    if (!imports)
        return;
    const FormLayout layout = readFormLayout(path);
    const Plan plan = inferPlan(layout);
    std::vector<std::vector<size_t>> children(layout.objects.size());
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        QVERIFY2(!showsOneLine(o) || !plan.has(i, ResizeRule::KeepHeightGap), qPrintable(codeName(layout, i)));
        if (hasRunTimeSize(o) && o.row.OBJWIDTH > 0 && o.row.OBJHEIGHT > 0 && o.align == 0)
            children[o.owner].push_back(i);
    }
    for (const std::vector<size_t>& siblings : children) {
        for (const LayoutAxis& axis : LayoutAxes) {
            for (size_t a : siblings) {
                if (!plan.has(a, axis.size))
                    continue;
                const AxisExtent x = axisExtent(layout.objects[a], axis);
                for (size_t b : siblings) {
                    const AxisExtent y = axisExtent(layout.objects[b], axis);
                    // One after the other, give or take what a hand misses by, and beside each other across.
                    const bool after = y.start >= x.end() - std::min<int64_t>(120, x.length / 2) && y.start > x.start;
                    const bool beside = x.crossStart < y.crossEnd() && y.crossStart < x.crossEnd();
                    // Both may grow by shares while the later one moves as fast as the far edge of the first.
                    const bool keepsUp =
                        !(plan.share(b, axis.position) < plan.share(a, axis.position) + plan.share(a, axis.size));
                    QVERIFY2(!(b != a && after && beside && plan.has(b, axis.size) && !keepsUp &&
                               onHiddenTabPage(layout.objects[a]) == onHiddenTabPage(layout.objects[b])),
                             qPrintable(codeName(layout, a) + QStringLiteral(" and ") + codeName(layout, b) +
                                        QStringLiteral(" both grow")));
                }
            }
        }
    }
    const QString procedure = writeProcedure(layout, plan);
    const LayoutObject& form = layout.objects.front();
    const std::vector<Placement> design = designPlacements(layout);
    std::vector<size_t> placed(layout.objects.size(), SIZE_MAX);
    for (size_t i = 0; i < design.size(); ++i)
        placed[design[i].object] = i;
    std::vector<Attachment> captions;
    for (size_t owner = 0; owner < children.size(); ++owner)
        for (const Attachment& a : attachments(layout, children[owner], true))
            if (!a.inside && layout.objects[a.object].row.OBJTYPE == u"VB.Label" && placed[a.object] != SIZE_MAX &&
                placed[a.anchor] != SIZE_MAX)
                captions.push_back(a);
    // The gap between a caption and its field, left to right as drawn.
    const auto gap = [](const Placement& caption, const Placement& field, bool before) {
        return before ? field.left - (caption.left + caption.width) : caption.left - (field.left + field.width);
    };
    for (const double share : {1.5, 2.0, 3.0}) {
        const ClientSize client{int64_t(share * form.row.OBJWIDTH), int64_t(share * form.row.OBJHEIGHT)};
        const std::vector<Placement> placements = runProcedure(procedure, layout, client);
        for (const Attachment& a : captions) {
            const int64_t drawn = gap(design[placed[a.object]], design[placed[a.anchor]], a.before);
            const int64_t now = gap(placements[placed[a.object]], placements[placed[a.anchor]], a.before);
            // A few twips: a pixel's rounding either way.
            QVERIFY2(now <= drawn + 2 * TwipsPerPixel,
                     qPrintable(QStringLiteral("%1 leaves %2 at %3x: %4 twips, drawn %5")
                                    .arg(codeName(layout, a.object), codeName(layout, a.anchor))
                                    .arg(share)
                                    .arg(now)
                                    .arg(drawn)));
        }
    }
}

// The layout's owners are the reading's, and the rows the import stores name the same ones at the same levels.
void TestLayoutCorpus::ownersAsTheImportStores() {
    QFETCH(QString, path);
    QFETCH(bool, imports);
    if (!imports)
        return;
    const FormLayout layout = readFormLayout(path);
    std::vector<ObjectRow> rows;
    ItemReader reader(path);
    ReadFormObjects(reader, [&rows](const ObjectRow& row) { rows.push_back(row); });
    QCOMPARE(rows.size(), layout.objects.size());
    std::vector<int32_t> levels(rows.size(), 0);
    for (size_t i = 1; i < rows.size(); ++i) {
        const LayoutObject& owner = layout.objects[layout.objects[i].owner];
        QVERIFY(layout.objects[i].owner < i);
        levels[i] = levels[layout.objects[i].owner] + 1;
        QCOMPARE((QStringList{rows[i].OWNEROBJ, rows[i].OWNERINDEX, QString::number(rows[i].OBJLEVEL)}),
                 (QStringList{owner.row.OBJNAME, owner.row.OBJINDEX, QString::number(levels[i])}));
    }
}

QTEST_GUILESS_MAIN(TestLayoutCorpus)
#include "tst_layoutcorpus.moc"
