// The windows, offscreen: lstObj and lstForms filled, Form1 and Form2 built and shown, against a
// bare QListWidget filled with the same lines and a bare window with the same child widgets.
#include "BareWindow.h"
#include "BenchSupport.h"
#include "Form1.h"
#include "Form2.h"
#include "Form2Window.h"
#include "ModalDisplay.h"
#include "VbControls.h"

#include <QApplication>
#include <QListWidget>

#include <map>
#include <memory>

namespace {

QStringList objectLabels(int lines) {
    const char* arrays[] = {"cboRank",  "chkActive", "cmdSearch", "fraGroup", "fraKind",
                            "lblField", "optKind",   "picPanel",  "txtField"};
    QStringList labels;
    for (int i = 0; labels.size() < lines; ++i)
        for (const char* name : arrays)
            if (labels.size() < lines)
                labels.append(QStringLiteral("%1(%2)").arg(QLatin1StringView(name)).arg(i));
    labels.sort(Qt::CaseInsensitive);
    return labels;
}

QStringList formPaths(int lines) {
    QStringList paths;
    for (int i = 0; i < lines; ++i)
        paths.append(QStringLiteral("/home/dev/OrderSystem/Forms/frm%1%2.frm")
                         .arg(i % 4 == 1 ? QStringLiteral("受注明細") : QStringLiteral("Order"))
                         .arg(i, 6, 10, QLatin1Char('0')));
    paths.sort();
    return paths;
}

QString unusedDatabase() {
    return workFile(QStringLiteral("windows.mdb"));
}

// One main window for the list cases, shown, as the user sees the lists being filled.
struct MainWindow {
    Module1 selection;
    Form2 form2{selection, unusedDatabase()};
    Form1 form1{selection, form2, unusedDatabase()};
    MainWindow() {
        ShowWindow(form1);
        QApplication::processEvents();
    }
};

// Widgets must go before the application object does, so these are released by releaseWindows.
std::unique_ptr<MainWindow> g_mainWindow;
// A bare list for each of ours, as each of ours is a list of its own: one list shared by both cases carried the
// state of one case's lines into the other's takes (lstForms' ratio fell from 1.04 to 0.82 beside lstObj).
std::map<const QWidget*, std::unique_ptr<QListWidget>> g_bareLists;

MainWindow& mainWindow() {
    if (!g_mainWindow)
        g_mainWindow = std::make_unique<MainWindow>();
    return *g_mainWindow;
}

QListWidget& bareList(const QWidget& like) {
    std::unique_ptr<QListWidget>& list = g_bareLists[&like];
    if (!list) {
        list = std::make_unique<QListWidget>();
        // The one view option of ours that changes the cost: without it every line is measured.
        list->setUniformItemSizes(true);
        list->resize(like.size());
    }
    list->show();
    QApplication::processEvents();
    return *list;
}

// Times fill(list, lines) followed by the events that lay the list out and paint it.
template <class List, class Fill>
void timeFilling(benchmark::State& state, List& list, const QStringList& lines, Fill fill) {
    for (auto _ : state) {
        fill(list, lines);
        QApplication::processEvents();
    }
    check(list.count() == lines.size(), "the list holds " + std::to_string(list.count()) + " lines");
    state.counters["n"] = double(lines.size());
}

// The import adds its labels one by one as it reads them.
void lstObjOurs(benchmark::State& state) {
    timeFilling(state, *mainWindow().form1.lstObj, objectLabels(int(state.range(0))),
                [](VbListBox& list, const QStringList& lines) {
                    list.empty();
                    for (const QString& line : lines)
                        list.appendLine(line);
                });
}

void lstObjBaseline(benchmark::State& state) {
    timeFilling(state, bareList(*mainWindow().form1.lstObj), objectLabels(int(state.range(0))),
                [](QListWidget& list, const QStringList& lines) {
                    list.clear();
                    for (const QString& line : lines)
                        list.addItem(line);
                });
}

void lstFormsOurs(benchmark::State& state) {
    timeFilling(state, *mainWindow().form1.lstForms, formPaths(int(state.range(0))),
                [](VbListBox& list, const QStringList& lines) {
                    list.empty();
                    list.appendLines(lines);
                });
}

void lstFormsBaseline(benchmark::State& state) {
    timeFilling(state, bareList(*mainWindow().form1.lstForms), formPaths(int(state.range(0))),
                [](QListWidget& list, const QStringList& lines) {
                    list.clear();
                    list.addItems(lines);
                });
}

void form1Ours(benchmark::State& state) {
    for (auto _ : state) {
        Module1 selection;
        Form2 form2(selection, unusedDatabase());
        Form1 form1(selection, form2, unusedDatabase());
        ShowWindow(form1);
        QApplication::processEvents();
    }
}

void showBare(benchmark::State& state, const BareWindow& bare) {
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = bare.build();
        window->show();
        QApplication::processEvents();
    }
    state.counters["children"] = bare.childCount();
}

void form1Baseline(benchmark::State& state) {
    static const BareWindow bare(mainWindow().form1);
    showBare(state, bare);
}

void form2Ours(benchmark::State& state) {
    for (auto _ : state) {
        Form2Window window;
        ShowWindow(window);
        QApplication::processEvents();
    }
}

void form2Baseline(benchmark::State& state) {
    static const BareWindow bare = [] {
        Form2Window model;
        return BareWindow(model);
    }();
    showBare(state, bare);
}

} // namespace

void releaseWindows() {
    g_bareLists.clear();
    g_mainWindow.reset();
}

void registerWindows(const BenchOptions& options) {
    registerPair(options, "Windows/lstObj", lstObjOurs, lstObjBaseline, {options.listLines});
    registerPair(options, "Windows/lstForms", lstFormsOurs, lstFormsBaseline, {options.listLines});
    registerPair(options, "Windows/Form1", form1Ours, form1Baseline, {});
    registerPair(options, "Windows/Form2", form2Ours, form2Baseline, {});
}
