/*
 * Checks the Visual Basic resize procedure that writeProcedure makes from a form layout and a
 * plan. A form is built from fixtures and read into a layout, planOf turns the plan's text into a
 * plan for that layout, and the written text is then searched for statements. The table test looks
 * at one statement at a time, and the shape test at line ends, signs and the order of statements.
 * The last two tests cover what happens to characters that a code page cannot hold. Nothing is run
 * here: the checks compare text, so a change in spacing or wording of the output fails them.
 */
#include "LayoutFixtures.h"

#include "Procedure.h"
#include "CodePageText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

// The Form_Resize text written for a plan: its statements, its shape and the characters its code page takes.
class TestProcedureWriter : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first and then the slot of the same name once for every
    // row it added.
    void procedureLines_data();
    void procedureLines();
    void procedureShape();
    void procedureTextIsWritableInTheFormsCodePage();
    void charactersTheCodePageWrites_data();
    void charactersTheCodePageWrites();
};

// The expected numbers follow from a form of 6000 by 4000 twips. A gap is the owner's measure less
// the control's design value: a width of 5760 gives W - 240, a top of 3400 gives H - 600.
void TestProcedureWriter::procedureLines_data() {
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("line");
    QTest::newRow("a width gap on a twips form measures the client area")
        << formWith(button("lst", 120, 120, 5760, 1000)) << "lst width"
        << "lst.Width = W - 240";
    QTest::newRow("a distance from the bottom edge") << formWith(button("cmd", 120, 3400, 1095, 495)) << "cmd bottom"
                                                     << "cmd.Top = H - 600";
    // 6000 - 6030 is -30. The sign has to turn into a plus, or the line would read W - -30.
    QTest::newRow("an object wider than its owner is written with a plus")
        << formWith(button("fra", 0, 0, 6030, 500)) << "fra width"
        << "fra.Width = W + 30";
    QTest::newRow("a zero gap is written without a subtraction")
        << formWith(button("fra", 0, 0, 6000, 500)) << "fra width"
        << "fra.Width = W";
    // The gap is taken from the frame and not from the form: 3000 - 2000 = 1000. Both names need
    // their index, since in VB a control array's bare name is not a single control.
    QTest::newRow("control array elements and owners carry their index")
        << formWith(frame("fraOpt", 0, 0, 3000, 2000,
                          QStringList{"Index = 2"} + button("cmdAct", 2000, 0, 900, 500, {"Index = 0"})))
        << "cmdAct(0) right"
        << "cmdAct(0).Left = fraOpt(2).Width - 1000";
    // ScaleWidth counts pixels here while the file stores positions in twips, so the 240 twips are
    // divided by the screen's ratio when the procedure runs.
    QTest::newRow("a pixel form is measured in pixels")
        << formWith(button("lst", 120, 120, 5760, 1000), PixelForm) << "lst width"
        << "lst.Width = W - 240 / Screen.TwipsPerPixelX";
    // The frame's own Height is in the form's pixels but its children are placed in twips, so the
    // height is multiplied up before the gap of 2000 - 1400 = 600 is taken off.
    QTest::newRow("the children of a frame on a pixel form are in twips")
        << formWith(frame("fra", 0, 0, 3000, 2000, button("cmd", 2000, 1400, 900, 495)), PixelForm) << "cmd bottom"
        << "cmd.Top = fra.Height * Screen.TwipsPerPixelY - 600";
    // The gap comes from the stored inner width and not from Width: at 15 twips to the pixel, 196
    // pixels are 2940 twips, and 2940 - 2700 = 240. Taking the outer width of 3000 would give 300.
    QTest::newRow("a pixel picture box on a twips form measures its children in pixels")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 3000, 2000,
                            QStringList{"ScaleHeight = 130", "ScaleMode = 3  'Pixel", "ScaleWidth = 196"} +
                                button("cmd", 120, 120, 2700, 300)))
        << "cmd width"
        << "cmd.Width = pic.ScaleWidth - 240 / Screen.TwipsPerPixelX";
    QTest::newRow("a picture box without a stored scale is measured by its width")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 3000, 2000, button("cmd", 120, 120, 2700, 300)))
        << "cmd width"
        << "cmd.Width = pic.Width - 300";
    // A control on a page not shown has a Left far to the negative side, so the sign of its
    // position at run time picks the formula. Shown, it keeps 6000 - 4800 = 1200 from the right;
    // hidden, 6000 + 70200 = 76200. At the design width the hidden branch gives back -70200.
    QTest::newRow("a control of a tab control keeps to its page, shown or hidden")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000, button("cmdHidden", -70200, 3400, 1095, 495)))
        << "cmdHidden right"
        << "If cmdHidden.Left < -1215 Then cmdHidden.Left = tabPages.Width - 76200 Else cmdHidden.Left = "
           "tabPages.Width - 1200";
    QTest::newRow("the procedure returns at once while the form is minimized")
        << formWith(button("lst", 120, 120, 5760, 1000)) << "lst width"
        << "If Me.WindowState = vbMinimized Then Exit Sub";
    // At a width below 240, W - 240 would be negative, and VB refuses a negative Width. The limit
    // is therefore the gap itself: 6000 - 5760 = 240 across, and in the next row 4000 - 2600 =
    // 1400 down.
    QTest::newRow("below the least width the form is measured as at that width")
        << formWith(button("lst", 120, 120, 5760, 1000) + button("txt", 120, 1200, 1000, 2600))
        << "lst width\ntxt height"
        << "If W < 240 Then W = 240";
    QTest::newRow("below the least height the form is measured as at that height")
        << formWith(button("lst", 120, 120, 5760, 1000) + button("txt", 120, 1200, 1000, 2600))
        << "lst width\ntxt height"
        << "If H < 1400 Then H = 1400";
    // What this row pins is that the width is read a single time. The place of the reads after the
    // minimized test is checked by procedureShape.
    QTest::newRow("the measures are read once, after the test of the minimized form")
        << formWith(button("lst", 120, 120, 5760, 1000)) << "lst width"
        << "W = Me.ScaleWidth";
    // VB names ignore letter case, so a local W would clash with the control w, and the writer
    // moves on to W1.
    QTest::newRow("a local name that a control has is not used")
        << formWith(button("w", 120, 120, 5760, 1000)) << "w width"
        << "w.Width = W1 - 240";
    // H and h1 are both controls, which leaves H2 as the first free name for the height. The gap
    // is 4000 - 2600 = 1400.
    QTest::newRow("a numbered local name that a control has in another case is not used either")
        << formWith(button("W", 120, 120, 5760, 1000) + button("h1", 120, 1200, 1000, 2600) +
                    button("H", 120, 3900, 1000, 500) + button("w1", 1200, 3900, 1000, 500))
        << "W width\nh1 height"
        << "h1.Height = H2 - 1400";
    QTest::newRow("a control that changes in more than one property moves once")
        << formWith(button("cmd", 4800, 3400, 1095, 495)) << "cmd right bottom"
        << "cmd.Move W - 1200, H - 600";
    // Move takes left, top, width and height by position, so a new width cannot be given without
    // the two values before it. They are filled with the control's current Left and Top.
    QTest::newRow("a Move names the properties it keeps before one it changes")
        << formWith(button("txt", 120, 120, 5760, 3000)) << "txt width height"
        << "txt.Move txt.Left, txt.Top, W - 240, H - 1000";
    // Height does not change and is the last argument, so it is left off. Left is kept but has to
    // be written, as Top and Width follow it.
    QTest::newRow("a Move stops at the last property it changes")
        << formWith(button("txt", 120, 3400, 4000, 495)) << "txt width bottom"
        << "txt.Move txt.Left, H - 600, W - 2000";
    QTest::newRow("a Move on a hidden tab page keeps to its page")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000, button("cmdHidden", -70200, 3400, 1095, 495)))
        << "cmdHidden right bottom"
        << "If cmdHidden.Left < -1215 Then cmdHidden.Move tabPages.Width - 76200, tabPages.Height - 600 Else "
           "cmdHidden.Move tabPages.Width - 1200, tabPages.Height - 600";
    // The frame is 240 narrower than the form and the list 5760 - 5000 = 760 narrower than the
    // frame. The list reaches zero width when W is 240 + 760 = 1000, well before the frame does.
    QTest::newRow("the least size of a chain adds the gaps of every owner")
        << formWith(frame("fra", 120, 120, 5760, 2000, button("lst", 120, 240, 5000, 1000))) << "fra width\nlst width"
        << "If W < 1000 Then W = 1000";
    // linTop is on the form as well and does not appear in the expected comment.
    QTest::newRow("menus and other objects without a size are named in a comment")
        << formWith(control("VB.Menu", "mnuFile", 0, 0, 0, 0) + control("VB.Line", "linTop", 0, 0, 0, 0) +
                    InvisibleReport + button("lst", 120, 120, 5760, 1000))
        << "lst width"
        << "' No size at run time, left out: mnuFile, rpt";
    // The same report object that the row above leaves out is placed when the plan names it.
    QTest::newRow("a control invisible at run time may keep its place") << formWith(InvisibleReport) << "rpt right"
                                                                        << "rpt.Left = W - 1000";
    QStringList mdiForm = formWith(control("VB.PictureBox", "picTool", 0, 0, 6000, 500,
                                           {"Align = 1  'Align Top", "ScaleHeight = 500", "ScaleWidth = 6000"}));
    // Element 1 is the form's Begin line; replacing it turns the ordinary fixture into an MDI
    // form.
    mdiForm.replace(1, QStringLiteral("Begin VB.MDIForm MDIForm1"));
    QTest::newRow("an MDI form gets the MDI form's event") << mdiForm << ""
                                                           << "Private Sub MDIForm_Resize()";
    QStringList mdiWithBar =
        formWith(control("VB.PictureBox", "picTool", 0, 0, 6000, 500,
                         QStringList{"Align = 1  'Align Top", "ScaleHeight = 440", "ScaleWidth = 5940"} +
                             button("cmdGo", 4800, 60, 1095, 375)));
    mdiWithBar.replace(1, QStringLiteral("Begin VB.MDIForm MDIForm1"));
    // The gap is 6000 - 4800 = 1200, measured from the form. The bar's stored ScaleWidth of 5940
    // would have given 1140.
    QTest::newRow("a control on an aligned bar follows the form, whose measure is held at the least size")
        << mdiWithBar << "cmdGo right"
        << "cmdGo.Left = W - 1200";
    QTest::newRow("a field on an aligned bar grows with the form")
        << formWith(control("VB.PictureBox", "picTool", 0, 0, 6000, 500,
                            QStringList{"Align = 1  'Align Top", "ScaleHeight = 500", "ScaleWidth = 6000"} +
                                text("txtUrl", 120, 60, 4500, 315)))
        << "txtUrl width"
        << "txtUrl.Width = W - 1500";
    QStringList menus;
    for (int i = 0; i < 40; ++i)
        menus += control("VB.Menu", QStringLiteral("mnuItem%1").arg(i), 0, 0, 0, 0);
    // 40 menus and one timer make 41, too many to list by name, so the comment gives a total and a
    // count for each type.
    QTest::newRow("many left out are counted by type, not named")
        << formWith(menus + control("VB.Timer", "tmrTick", 0, 0, 0, 0) + button("lst", 120, 120, 5760, 1000))
        << "lst width"
        << "' No size at run time, left out: 41 (40 VB.Menu, 1 VB.Timer)";
    // The list ends at 120 + 3000 = 3120 and the button starts at 3200 and stays there. Once the
    // form is more than 80 twips wider than designed, the list reaches into the button.
    QTest::newRow("a plan that runs a list over the button beside it says so")
        << formWith(control("VB.ListBox", "lst", 120, 120, 3000, 1000) + button("cmdNext", 3200, 120, 1095, 495))
        << "lst width"
        << "' As the form grows, this plan makes these controls overlap: lst/cmdNext";
    QTest::newRow("Japanese names are written as the form spells them")
        << formWith(button("一覧", 120, 120, 5760, 1000)) << "一覧 width"
        << "一覧.Width = W - 240";
}

void TestProcedureWriter::procedureLines() {
    QFETCH(QStringList, form);
    QFETCH(QString, plan);
    QFETCH(QString, line);
    const FormLayout layout = layoutOf(form);
    const QString procedure = writeProcedure(layout, planOf(layout, plan));
    const QStringList lines = procedure.split(QStringLiteral("\r\n"));
    // A statement that sets a control is the only one for it: an extra or a second one fails too.
    static const QRegularExpression subjectOf(QStringLiteral("^(?:If\\s+)?([^\\s.']+)\\."));
    // Gives cmdHidden for "If cmdHidden.Left < -1215 ..." and cmdAct(0) for "cmdAct(0).Left =
    // ...". It is empty for comments, for the Sub line and for lines such as "W = Me.ScaleWidth",
    // where a space and not a dot follows the first word.
    const QString subject = subjectOf.match(line).captured(1);
    // So is a test or an assignment of a measure (If W < 240 Then W = 240, W = Me.ScaleWidth).
    static const QRegularExpression measureOf(QStringLiteral("^(If\\s+)?(\\w+)\\s*[<>=]"));
    const QRegularExpressionMatch measure = measureOf.match(line);
    // Picks the lines that compete with the expected one: same control if it has a subject, else
    // same measure, else the identical text. For a measure, the leading If must agree too, so that
    // "W = Me.ScaleWidth" and "If W < 240 Then W = 240" are counted apart.
    const auto sameKind = [&](const QString& t) {
        if (!subject.isEmpty())
            return subjectOf.match(t).captured(1) == subject;
        if (!measure.hasMatch())
            return t == line;
        const QRegularExpressionMatch other = measureOf.match(t);
        return other.hasMatch() && other.captured(1).isEmpty() == measure.captured(1).isEmpty() &&
               other.captured(2) == measure.captured(2);
    };
    QStringList statements;
    for (const QString& l : lines)
        if (const QString t = l.trimmed(); sameKind(t))
            statements.append(t);
    // Comparing whole lists makes a missing, a changed and a repeated statement fail alike; the
    // full procedure is printed to show which it was.
    QVERIFY2(statements == QStringList{line}, qPrintable(procedure));
}

void TestProcedureWriter::procedureShape() {
    // The controls are chosen for the checks below: fra fills the form and has a gap of zero,
    // cmdOK changes in two properties, and the menu brings a Japanese name into a comment.
    const FormLayout layout =
        layoutOf(formWith(control("VB.Menu", "mnuファイル", 0, 0, 0, 0) + button("lst", 120, 120, 5760, 1000) +
                          button("cmdOK", 4800, 3400, 1095, 495) + button("fra", 0, 0, 6000, 500)));
    const QString procedure = writeProcedure(layout, planOf(layout, "lst width\ncmdOK right bottom\nfra width"));
    QVERIFY(procedure.startsWith(u"Private Sub Form_Resize()\r\n"));
    QVERIFY(procedure.endsWith(u"\r\nEnd Sub\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    QCOMPARE(procedure.count(u'\n'), procedure.count(QStringLiteral("\r\n")));
    QVERIFY(!procedure.contains(QStringLiteral("- -")));
    QVERIFY(!procedure.contains(QStringLiteral("- 0\r")));
    const QStringList lines = procedure.split(QStringLiteral("\r\n"));
    qsizetype firstAssignment = -1, minimized = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'\'')) {
            // Comments are plain ASCII but for the names the form gives.
            const QString withoutNames = QString(line).remove(QStringLiteral("mnuファイル"));
            QVERIFY2(std::all_of(withoutNames.begin(), withoutNames.end(), [](QChar c) { return c.unicode() < 0x80; }),
                     qPrintable(line));
        }
        // No guard on an earlier find: if the test were written twice, the later position would
        // count.
        if (line.startsWith(QStringLiteral("If Me.WindowState")))
            minimized = i;
        if (firstAssignment < 0 && line.contains(QStringLiteral(" = ")) && !line.startsWith(u"If"))
            firstAssignment = i;
    }
    // Above zero rules out both a missing test, which leaves -1, and one before the Sub line at
    // index 0. The next check also fails when no assignment was found, as firstAssignment is then
    // still -1.
    QVERIFY(minimized > 0);
    QVERIFY(minimized < firstAssignment);
}

void TestProcedureWriter::procedureTextIsWritableInTheFormsCodePage() {
    // A byte-order mark lets the file hold a name that CP932, the code page the VB editor would use, cannot.
    const QStringList lines = formWith(button("btn한", 4800, 3400, 1095, 495) + button("cmdOK", 4800, 120, 1095, 495));
    const FormLayout layout = readFormLayout(QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8(),
                                             QStringLiteral("frm읽기.frm"));
    // The layout marks the Korean name as one the procedure cannot use, which is why the control
    // turns up in the left-out comment below.
    QVERIFY(!layout.objects[objectLabelled(layout, QStringLiteral("btn한"))].nameable);
    const QString procedure = writeProcedure(layout, planOf(layout, "cmdOK right"));
    // Each of the two Korean characters in the file name becomes one question mark.
    QVERIFY2(procedure.contains(QStringLiteral("' Written by Fenwold for Form1 from frm??.frm.\r\n")),
             qPrintable(procedure));
    QVERIFY2(procedure.contains(QStringLiteral("left out: btn?\r\n")), qPrintable(procedure));
    QStringEncoder encoder("windows-31j");
    const QByteArray bytes = encoder.encode(procedure);
    // Has to come after the encoding, since the encoder records an unwritable character while it
    // converts.
    QVERIFY(!encoder.hasError());
    // Decoding again shows that no character was silently exchanged for a similar one on the way.
    QCOMPARE(QStringDecoder("windows-31j").decode(bytes), procedure);
}

void TestProcedureWriter::charactersTheCodePageWrites_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("written");
    QTest::newRow("ASCII as it is") << "cmdOK_1" << QByteArray("windows-31j") << "cmdOK_1";
    QTest::newRow("after a character CP932 lacks, the next ones are still written")
        << "é結果é果" << QByteArray("windows-31j") << "?結果?果";
    QTest::newRow("windows-1252 writes accents, not kanji") << "é結é" << QByteArray("windows-1252") << "é?é";
    // UTF-8 could encode U+FFFD, yet it is written as a question mark because it stands for a
    // character already lost in reading.
    QTest::newRow("a character the reading could not decode") << "a\uFFFDb" << QByteArray("UTF-8") << "a?b";
    // The emoji takes two UTF-16 units in a QString, so going unit by unit would give two question
    // marks.
    QTest::newRow("a surrogate pair is one character") << "x\U0001F600y" << QByteArray("windows-31j") << "x?y";
}

void TestProcedureWriter::charactersTheCodePageWrites() {
    QFETCH(QString, text);
    QFETCH(QByteArray, codePage);
    QFETCH(QString, written);
    QCOMPARE(asWritableIn(text, codePage), written);
    // Ties the two functions together: writableIn has to be true exactly when asWritableIn leaves
    // the text unchanged.
    QCOMPARE(writableIn(text, codePage), text == written);
}

QTEST_GUILESS_MAIN(TestProcedureWriter)
#include "tst_procedurewriter.moc"
