/*
 * Exercises the model of the whole-form window through its public calls: open a form, set rules or
 * read a plan, run the procedure at a client size, write it into the form. Each test works on its
 * own copy of the sample project and compares the plan text and the procedure text before and
 * after. These two texts stand for the model's state, so a refused call must leave both as they
 * were. Failures arrive as exceptions, whose numbers the tests compare.
 */
#include "WholeFormModel.h"

#include "Failure.h"
#include "FailureNumber.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The sample project copied into a fresh folder, so that a write never reaches the sources.
struct Sample {
    QTemporaryDir dir;

    Sample() {
        for (const QString& name : QDir(QStringLiteral(FENWOLD_EXAMPLES_DIR)).entryList(QDir::Files))
            QFile::copy(QStringLiteral(FENWOLD_EXAMPLES_DIR "/") + name, dir.filePath(name));
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

// A name the form lacks ends the whole run through qFatal, which does not return, so a misspelt
// name cannot pass for another object.
size_t objectNamed(const WholeFormModel& model, const char* name) {
    for (size_t i = 0; i < model.layout().objects.size(); ++i)
        if (model.layout().objects[i].row.OBJNAME == QLatin1String(name))
            return i;
    qFatal("no object %s", name);
}

// The place a run gave to an object, or nullopt if it gave none. The callers dereference the
// result at once, so they ask only for objects the run places.
std::optional<Placement> placementOf(const WholeFormRun& run, size_t object) {
    for (const Placement& p : run.placements)
        if (p.object == object)
            return p;
    return std::nullopt;
}

} // namespace

// The whole-form window's model on its own: no widgets, no database.
class TestWholeFormModel : public QObject {
    Q_OBJECT

private slots:
    void aFormThatCannotBeReadLeavesTheOpenOneAsItWas() {
        Sample sample;
        WholeFormModel model;
        model.open(sample.path("frmMain.frm"));
        const QString procedure = model.procedureText();
        QCOMPARE(failureNumber([&] { model.open(sample.path("missing.frm")); }), int(Failure::FileNotFound));
        QCOMPARE(model.path(), sample.path("frmMain.frm"));
        QCOMPARE(model.procedureText(), procedure);
    }

    // A form whose code cannot be read opens with the inferred plan and says why the plan a procedure of its may carry
    // was not read.
    void anUnreadableCodeSectionIsNamed_data() {
        QTest::addColumn<QByteArray>("cut");
        QTest::addColumn<QString>("why");
        // A text with content is appended to the form; the empty one of the second row means that
        // the form is cut instead.
        QTest::newRow("no End Sub") << QByteArray("Private Sub Form_Resize()\r\n    ' Plan, fixed: cmdOK\r\n")
                                    << QStringLiteral("End Sub がありません");
        QTest::newRow("cut before the Attribute lines") << QByteArray() << QStringLiteral("Attribute の行がありません");
    }

    void anUnreadableCodeSectionIsNamed() {
        QFETCH(QByteArray, cut);
        QFETCH(QString, why);
        Sample sample;
        QFile file(sample.path("frmAbout.frm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // Cutting at "Attribute VB_Name" leaves the description of the form without any code.
        // Appending leaves the code section whole and adds a procedure that never ends.
        bytes = cut.isEmpty() ? bytes.left(bytes.indexOf("Attribute VB_Name")) : bytes + cut;
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
        file.close();
        WholeFormModel model;
        model.open(sample.path("frmAbout.frm"));
        QVERIFY2(model.notices().contains(why) &&
                     model.notices().contains(QStringLiteral("推定したプランから始めます")),
                 qPrintable(model.notices()));
        QVERIFY(!model.procedureText().isEmpty());
    }

    // A refused rule and a rule that contradicts one already set both leave the plan and its text alone.
    void aRuleTheObjectCannotFollowChangesNothing_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // -1 stands for no first rule: the timer refuses the very first one it is given.
        QTest::newRow("a timer has no width at run time") << "tmrClock" << -1 << int(ResizeRule::KeepWidthGap);
        QTest::newRow("width and right together")
            << "lblName" << int(ResizeRule::KeepWidthGap) << int(ResizeRule::KeepRightGap);
        QTest::newRow("height and bottom together")
            << "lblName" << int(ResizeRule::KeepHeightGap) << int(ResizeRule::KeepBottomGap);
    }
    void aRuleTheObjectCannotFollowChangesNothing() {
        QFETCH(QString, object);
        QFETCH(int, first);
        QFETCH(int, second);
        Sample sample;
        WholeFormModel model;
        model.open(sample.path("frmMain.frm"));
        const size_t index = objectNamed(model, object.toLatin1().constData());
        if (first >= 0)
            model.setRule(index, ResizeRule(first), true);
        // Taken after the first rule is set, so the comparison also shows that this rule survives
        // the refusal of the second.
        const QString plan = model.planText();
        const QString procedure = model.procedureText();
        QCOMPARE(failureNumber([&] { model.setRule(index, ResizeRule(second), true); }), int(Failure::InvalidArgument));
        QCOMPARE(model.planText(), plan);
        QCOMPARE(model.procedureText(), procedure);
    }

    // A rule set on a control shows in the text at once, and the run of that text moves the control by the
    // whole growth of the form.
    void aRuleSetMovesTheControlInTheRun() {
        Sample sample;
        WholeFormModel model;
        model.open(sample.path("frmMain.frm"));
        const size_t label = objectNamed(model, "lblName");
        // Without its right and width rules the label stays where it was designed, which gives a
        // fixed starting point whatever plan was inferred.
        model.setRule(label, ResizeRule::KeepRightGap, false);
        model.setRule(label, ResizeRule::KeepWidthGap, false);
        const ClientSize design{7215, 5400};
        const int64_t before = placementOf(model.run(design), label)->left;
        // The form grows by 3000 and the label must not move; only then does a move further down
        // prove the rule.
        QCOMPARE(placementOf(model.run({design.width + 3000, design.height}), label)->left, before);

        model.setRule(label, ResizeRule::KeepRightGap, true);
        QVERIFY(model.procedureText().contains(QStringLiteral("lblName")));
        const WholeFormRun grown = model.run({design.width + 3000, design.height});
        // Checked before the placements, so that a failed run shows its own text.
        QVERIFY2(!grown.failureNumber, qPrintable(grown.failureText));
        // The right rule hands all of the growth to Left: with the form at 7215 + 3000 = 10215,
        // Left is 3000 more than at 7215.
        QCOMPARE(placementOf(grown, label)->left, before + 3000);
    }

    void aPlanTextThatDoesNotFitIsRefusedNamingItsLine() {
        Sample sample;
        WholeFormModel model;
        model.open(sample.path("frmMain.frm"));
        const QString plan = model.planText();
        try {
            // The first line is good and the second is not. The plan must be taken whole or not at
            // all, so the first line may not have changed it either.
            model.readPlan(QStringLiteral("txtMemo width\nnoSuchControl right\n"), QStringLiteral("my.plan"));
            QFAIL("a label the form does not have was read");
        } catch (const Failure& failure) {
            QCOMPARE(failure.number(), int(Failure::InvalidFileFormat));
            QVERIFY2(failure.description().contains(QStringLiteral("my.plan")), qPrintable(failure.description()));
            // The file's name has no digit in it, so it cannot supply the 2 of the line number.
            QVERIFY2(failure.description().contains(QLatin1Char('2')), qPrintable(failure.description()));
        }
        QCOMPARE(model.planText(), plan);
    }

    // What the window writes, the form carries: opened again, it starts from the plan it was written with.
    void theWrittenPlanIsThePlanTheFormOpensWith() {
        Sample sample;
        WholeFormModel model;
        model.open(sample.path("frmMain.frm"));
        model.setRule(objectNamed(model, "lblClock"), ResizeRule::KeepRightGap, true);
        const QString plan = model.planText();
        QCOMPARE(model.writeToForm().outcome.state, ApplyState::Changes);
        // The second write finds the procedure it would write already there.
        QCOMPARE(model.writeToForm().outcome.state, ApplyState::Current);

        // A second model knows nothing of the first one's plan, so what it shows can only come
        // from the file.
        WholeFormModel reopened;
        reopened.open(sample.path("frmMain.frm"));
        QVERIFY(reopened.embedded());
        QCOMPARE(reopened.planText(), plan);
    }
};

// Runs on a QCoreApplication, so no display is needed and no widget can be made.
QTEST_GUILESS_MAIN(TestWholeFormModel)
#include "tst_wholeformmodel.moc"
