#include "Failure.h"
#include "MainWindowFit.h"
#include "NoneMark.h"
#include "ObjectLabel.h"

#include <QTest>

class TestMainWindowRules : public QObject {
    Q_OBJECT

private slots:
    void fit_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<QList<float>>("sizes"); // cmdP, lstForms, cmdF, lstObj widths, lstObj height, cmdE width, top
        QTest::newRow("the opening size gives back the layout")
            << 6645.f << 6225.f << true << QList<float>{6435, 6375, 6435, 6375, 1860, 6435, 5340};
        QTest::newRow("a larger window widens and lowers")
            << 9000.f << 8000.f << true << QList<float>{8790, 8730, 8790, 8730, 3635, 8790, 7115};
        QTest::newRow("one twip too narrow changes nothing") << 6644.f << 9000.f << false << QList<float>{};
        QTest::newRow("one twip too low changes nothing, widths included")
            << 9000.f << 6224.f << false << QList<float>{};
        QTest::newRow("fractions of a twip carry through")
            << 7000.5f << 6225.25f << true
            << QList<float>{6790.5f, 6730.5f, 6790.5f, 6730.5f, 1860.25f, 6790.5f, 5340.25f};
    }

    void fit() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(bool, applies);
        QFETCH(QList<float>, sizes);
        const std::optional<MainWindowFit> fit = FitForOuterSize(width, height);
        QCOMPARE(fit.has_value(), applies);
        if (!fit)
            return;
        QCOMPARE((QList<float>{fit->cmdPWidth, fit->lstFormsWidth, fit->cmdFWidth, fit->lstObjWidth, fit->lstObjHeight,
                               fit->cmdEWidth, fit->cmdETop}),
                 sizes);
    }

    void split_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("index");
        QTest::newRow("an array member") << "Picture1(3)"
                                         << "Picture1"
                                         << "3";
        QTest::newRow("no index") << "cmdE"
                                  << "cmdE" << NoneMark;
        QTest::newRow("empty parentheses") << "x()"
                                           << "x"
                                           << "";
        QTest::newRow("no name") << "(2)"
                                 << ""
                                 << "2";
        QTest::newRow("the first pair counts") << "a(1)(2)"
                                               << "a"
                                               << "1";
        QTest::newRow("full-width parentheses are no index") << "a（1）"
                                                             << "a（1）" << NoneMark;
    }

    void split() {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, index);
        Module1 selection;
        SplitObjectLabel(label, selection);
        QCOMPARE(selection.SelectedObjName, name);
        QCOMPARE(selection.SelectedObjIndex, index);
    }

    // What the import writes into lstObj splits back into the row's name and index.
    void labelsSplitBack() {
        const QList<QPair<QString, QString>> rows{{"Form1", NoneMark}, {"Frame1", "0"}, {"Picture1", "-3"}};
        for (const auto& [name, index] : rows) {
            Module1 selection;
            SplitObjectLabel(ObjectLabel(name, index), selection);
            QCOMPARE(selection.SelectedObjName, name);
            QCOMPARE(selection.SelectedObjIndex, index);
        }
    }

    // The name is stored before the failure; the index keeps its earlier value.
    void splitFailures_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("no closing parenthesis") << "a(1"
                                                << "a";
        QTest::newRow("the closing parenthesis before the opening one") << "a)b(c)"
                                                                        << "a)b";
    }

    void splitFailures() {
        QFETCH(QString, label);
        QFETCH(QString, name);
        Module1 selection{QStringLiteral("old"), QStringLiteral("7")};
        try {
            SplitObjectLabel(label, selection);
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QCOMPARE(failure.number(), int(Failure::InvalidArgument));
        }
        QCOMPARE(selection.SelectedObjName, name);
        QCOMPARE(selection.SelectedObjIndex, QStringLiteral("7"));
    }
};

QTEST_GUILESS_MAIN(TestMainWindowRules)
#include "tst_mainwindowrules.moc"
