/*
 * Checks the layout commands of fenwold-cli through their exit code, output and errors. Several
 * tests read the one form that initTestCase writes, 6000 by 4000 twips; the others write their own
 * into the same temporary folder. A rule adds a share of the form's growth to a control's design
 * position or size, so the expected numbers can be worked out by hand. Plans are also tested as a
 * round trip: from plan through --plan, and from apply through the form back to plan.
 */
#include "CliRun.h"
#include "LayoutFixtures.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// fenwold-cli plan, procedure and preview as a script runs them, on form files each test writes.
class TestLayoutCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void planFedBackGivesTheSameProcedure();
    void sharesComeBackFromAPlanFileAndFromTheAppliedForm();
    void fixedDialogPlanSaysWhyNothingFollows();
    void previewJsonIsExactlyTheArray();
    void previewPicture();
    void previewPictureShowsAlignedControlsWhereVbPutsThem();
    void previewNamesThePairsAPlanMakesOverlap();
    void otherCodePage();
    void missingFormFails();
    void unreadableCodeIsNamed_data();
    void unreadableCodeIsNamed();

private:
    QTemporaryDir m_dir;
    QString m_form;
};

namespace {

// Returns the path so that a call can stand inside the argument list of runCli. Opening with
// WriteOnly empties an existing file, so data rows can use one name again, and the file is closed
// by the time the caller has the path.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray encoded(const QStringList& lines, const char* codePage = "windows-31j") {
    QStringEncoder encoder(codePage);
    return encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace

void TestLayoutCli::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The button lies near the bottom right corner and the list fills most of the form, so the
    // inferred plan moves the one and stretches the other.
    m_form = writeFile(m_dir.filePath("Form1.frm"),
                       encoded(formWith(control("VB.CommandButton", "cmdAct", 4800, 3400, 1095, 495, {"Index = 0"}) +
                                        control("VB.ListBox", "一覧", 120, 120, 5760, 3500))));
}

void TestLayoutCli::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString form = m_dir.filePath("Form1.frm");
    QTest::newRow("preview without a size") << QStringList{"preview", form} << "--size を指定してください";
    QTest::newRow("a size that is no WxH") << QStringList{"preview", form, "--size", "6000"} << "--size は";
    QTest::newRow("an unknown code page")
        << QStringList{"plan", form, "--encoding", "klingon"} << "不明な文字コードです: klingon";
    QTest::newRow("two form files") << QStringList{"procedure", form, form} << "フォーム ファイルを 1 つ";
    QTest::newRow("an option another command has")
        << QStringList{"plan", form, "--plan", "x"} << "不明なオプションです";
}

// A usage error ends with 2 and leaves the output empty, so a script that reads the output does
// not take the message for a result.
void TestLayoutCli::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.output, QString());
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
}

// Without --plan, procedure infers its plan, so giving it the printed one must change nothing. In
// the Move line the button's left of 4800 in a form 6000 wide becomes W - 1200, and its top of
// 3400 in a height of 4000 becomes H - 600.
void TestLayoutCli::planFedBackGivesTheSameProcedure() {
    const CliRun plan = runCli({"plan", m_form});
    QCOMPARE(plan.exitCode, 0);
    QCOMPARE(plan.output, QStringLiteral("cmdAct(0) right bottom\n一覧 width height\n"));
    const QString planFile = writeFile(m_dir.filePath("fed-back.plan"), plan.output.toUtf8());
    const CliRun inferred = runCli({"procedure", m_form});
    const CliRun given = runCli({"procedure", m_form, "--plan", planFile});
    QCOMPARE(inferred.exitCode, 0);
    QCOMPARE(given.output, inferred.output);
    QVERIFY2(given.output.contains(QStringLiteral("\r\n    cmdAct(0).Move W - 1200, H - 600\r\n")),
             qPrintable(given.output));
}

// A plan with shares runs in the preview, and apply writes it into the form, whose procedure then carries it:
// plan reads it back word for word, and procedure writes the same text from it.
void TestLayoutCli::sharesComeBackFromAPlanFileAndFromTheAppliedForm() {
    const QString form = m_dir.filePath("Shares.frm");
    // QFile::copy does not overwrite, so a file of that name must go first. The test works on a
    // copy because apply writes into the form, and other tests expect m_form as it was.
    QFile::remove(form);
    QVERIFY(QFile::copy(m_form, form));
    const QString text = QStringLiteral("cmdAct(0) left/2 bottom\n一覧 width*2/3 height/4\n");
    const QString planFile = writeFile(m_dir.filePath("shares.plan"), text.toUtf8());
    // The form grows by 3000 across and 4000 down: left/2 gives 4800 + 1500 = 6300, bottom 3400 +
    // 4000 = 7400, width*2/3 gives 5760 + 2000 = 7760 and height/4 gives 3500 + 1000 = 4500.
    const CliRun preview = runCli({"preview", form, "--size", "9000x8000", "--plan", planFile, "--json"});
    QCOMPARE(preview.exitCode, 0);
    QCOMPARE(preview.output,
             QStringLiteral("[{\"label\": \"cmdAct(0)\", \"left\": 6300, \"top\": 7400, \"width\": 1095, "
                            "\"height\": 495}, {\"label\": \"一覧\", \"left\": 120, \"top\": 120, "
                            "\"width\": 7760, \"height\": 4500}]\n"));
    const CliRun given = runCli({"procedure", form, "--plan", planFile});
    // The same half share as code: at W = 9000 it gives 3000 / 2 + 4800 = 6300, as in the preview.
    QVERIFY2(given.output.contains(QStringLiteral("\r\n    cmdAct(0).Move (W - 6000) / 2 + 4800, H - 600\r\n")),
             qPrintable(given.output));
    QCOMPARE(runCli({"apply", form, "--plan", planFile}).exitCode, 0);
    // No --plan from here on, so the shares can only come from the form itself; an inferred plan
    // would say "right bottom" for the button.
    const CliRun embedded = runCli({"plan", form});
    QCOMPARE(embedded.exitCode, 0);
    QCOMPARE(embedded.output, text);
    QCOMPARE(runCli({"procedure", form}).output, given.output);
}

void TestLayoutCli::fixedDialogPlanSaysWhyNothingFollows() {
    const QString form =
        writeFile(m_dir.filePath("Dialog.frm"),
                  encoded(formWith(control("VB.CommandButton", "cmdOK", 4800, 3400, 1095, 495),
                                   {"BorderStyle = 3  'Fixed Dialog", "MaxButton = 0   'False", "ScaleWidth = 6000"})));
    const CliRun plan = runCli({"plan", form});
    QCOMPARE(plan.exitCode, 0);
    const QStringList lines = plan.output.split(u'\n');
    QVERIFY2(lines.first().startsWith(QStringLiteral("' Form1 ")), qPrintable(plan.output));
    // cmdOK stands alone, without a rule. The empty entry after it is what split leaves behind the
    // closing line break.
    QCOMPARE(lines.sliced(1), (QStringList{"cmdOK", ""}));
    // The comment line reads back as a comment.
    const CliRun given =
        runCli({"procedure", form, "--plan", writeFile(m_dir.filePath("dialog.plan"), plan.output.toUtf8())});
    QCOMPARE(given.exitCode, 0);
    QVERIFY2(given.output.contains(QStringLiteral("' The BorderStyle of Form1 lets the user neither drag its border")),
             qPrintable(given.output));
    QVERIFY(!given.output.contains(QStringLiteral("cmdOK.")));
}

// Both directions grow by 1000, so the button goes from 4800, 3400 to 5800, 4400 and the list from
// 5760 by 3500 to 6760 by 4500.
void TestLayoutCli::previewJsonIsExactlyTheArray() {
    const CliRun run = runCli({"preview", m_form, "--size", "7000x5000", "--json"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, QStringLiteral("[{\"label\": \"cmdAct(0)\", \"left\": 5800, \"top\": 4400, \"width\": 1095, "
                                        "\"height\": 495}, {\"label\": \"一覧\", \"left\": 120, \"top\": 120, "
                                        "\"width\": 6760, \"height\": 4500}]\n"));
}

void TestLayoutCli::previewPicture() {
    const QString png = m_dir.filePath("preview.png");
    const CliRun run = runCli({"preview", m_form, "--size", "9000x3000", "--png", png});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.output.startsWith(QStringLiteral("LABEL\tLEFT\tTOP\tWIDTH\tHEIGHT\n")));
    const QImage image(png);
    QVERIFY(!image.isNull());
    // Both panels side by side at 15 twips a pixel: 6000 + 9000 twips across, the taller 4000 down.
    QVERIFY(image.width() >= (6000 + 9000) / 15);
    QVERIFY(image.height() >= 4000 / 15);
}

void TestLayoutCli::previewPictureShowsAlignedControlsWhereVbPutsThem() {
    const QString form =
        writeFile(m_dir.filePath("Toolbar.frm"),
                  encoded(formWith(control("VB.PictureBox", "picTool", 0, 0, 6000, 500, {"Align = 1  'Align Top"}))));
    const QString png = m_dir.filePath("toolbar.png");
    const CliRun run = runCli({"preview", form, "--size", "9000x3000", "--png", png, "--json"});
    QCOMPARE(run.exitCode, 0);
    // The rows say where VB puts the bar, as the picture shows it.
    QVERIFY2(run.output.contains(QStringLiteral("\"width\": 9000")), qPrintable(run.output));
    const QImage image(png);
    // 15 twips a pixel, the new panel 16 + 400 + 16 pixels from the left and its client area 16 + 22 from the
    // top: 8500 twips across the toolbar lies beyond its design width.
    QVERIFY(!image.isNull());
    // The bar's sunken edge crosses that column; the form's face alone would fill it.
    const QColor face = QColor(image.pixel(16 + 400 + 16 + 8500 / 15, 16 + 22 + 1000 / 15));
    int edge = 0;
    // Walks down the column through the bar's 33 pixels and 2 more, and counts those that differ
    // from the face. A bar left at its design width would end at pixel 400 of the panel, short of
    // this column at 566.
    for (int y = 16 + 22; y < 16 + 22 + 500 / 15 + 2; ++y)
        edge += QColor(image.pixel(16 + 400 + 16 + 8500 / 15, y)) != face;
    QVERIFY2(edge >= 2, qPrintable(face.name()));
}

void TestLayoutCli::previewNamesThePairsAPlanMakesOverlap() {
    const QString form = writeFile(m_dir.filePath("Overlap.frm"),
                                   encoded(formWith(control("VB.ListBox", "lst", 120, 120, 3000, 1000) +
                                                    control("VB.CommandButton", "cmdNext", 3200, 120, 1095, 495))));
    // The list reaches to 120 + 3000 = 3120, short of the button at 3200. Widened by the form's
    // growth of 3000 it reaches 6120, and the button, which has no rule in this plan, stays where
    // it is.
    const QString plan = writeFile(m_dir.filePath("overlap.plan"), "lst width\n");
    const CliRun run = runCli({"preview", form, "--size", "9000x4000", "--plan", plan});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.contains(QStringLiteral("lst/cmdNext")), qPrintable(run.errors));
    // The inferred plan moves the button with the list instead.
    const CliRun inferred = runCli({"preview", form, "--size", "9000x4000"});
    QCOMPARE(inferred.errors, QString());
}

void TestLayoutCli::otherCodePage() {
    const QString form =
        writeFile(m_dir.filePath("Latin.frm"),
                  encoded(formWith(control("VB.CommandButton", "cmdFermé", 4800, 3400, 1095, 495)), "windows-1252"));
    // The name keeps its é only if the command reads the file in the code page it was written in.
    const CliRun run = runCli({"plan", form, "--encoding", "windows-1252"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, QStringLiteral("cmdFermé right bottom\n"));
}

void TestLayoutCli::missingFormFails() {
    const CliRun run = runCli({"procedure", m_dir.filePath("none.frm")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.startsWith(QStringLiteral("53 ")), qPrintable(run.errors));
}

// A form whose code cannot be read still gets the inferred plan, and each command says why the plan its procedure
// may carry was not read; with --plan it is not needed.
void TestLayoutCli::unreadableCodeIsNamed_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("why");
    const QStringList form = formWith(control("VB.CommandButton", "cmdOK", 4800, 3400, 1095, 495));
    // The procedure is begun and holds a plan comment, but it is never closed.
    QTest::newRow("no End Sub") << form + QStringList{"Private Sub Form_Resize()", "    ' Plan, fixed: cmdOK"}
                                << QStringLiteral("End Sub がありません");
    QTest::newRow("cut before the Attribute lines")
        << form.first(form.size() - 1) << QStringLiteral("Attribute の行がありません");
}

void TestLayoutCli::unreadableCodeIsNamed() {
    QFETCH(QStringList, lines);
    QFETCH(QString, why);
    const QString form = writeFile(m_dir.filePath("Unreadable.frm"), encoded(lines));
    const QStringList commands[] = {{"plan", form}, {"procedure", form}, {"preview", form, "--size", "7000x5000"}};
    // The unread plan is a notice and not a failure: each command must exit with 0 and give both
    // the reason and the word that it starts from the inferred plan.
    for (const QStringList& command : commands) {
        const CliRun run = runCli(command);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.errors.contains(why) && run.errors.contains(QStringLiteral("推定したプランから始めます")),
                 qPrintable(command.first() + QStringLiteral(": ") + run.errors));
    }
    const QString plan = writeFile(m_dir.filePath("unreadable.plan"), "cmdOK\n");
    const CliRun given = runCli({"procedure", form, "--plan", plan});
    QCOMPARE(given.exitCode, 0);
    QVERIFY2(!given.errors.contains(why), qPrintable(given.errors));
}

QTEST_GUILESS_MAIN(TestLayoutCli)
#include "tst_layoutcli.moc"
