// Takes the README's pictures from the real windows: a project opened through cmdP, one form imported,
// one object chosen, and the resize code dialog after its width and height buttons. Run under Xvfb by
// scripts/screenshots.sh on a copy of examples/.
#include "CreateDatabase.h"
#include "Form1.h"
#include "Form2.h"
#include "Form2Window.h"
#include "ModalSeam.h"
#include "ToolkitTexts.h"
#include "VbControls.h"
#include "WholeFormTranslation.h"
#include "WholeFormWindow.h"
#include "FormPreview.h"

#include <QApplication>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void save(QWidget* window, const QString& path) {
    window->raise();
    QApplication::processEvents();
    if (!window->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

int selectLine(VbListBox* list, const QString& ending) {
    for (int i = 0; i < list->lineCount(); ++i) {
        if (list->lineText(i).endsWith(ending)) {
            list->setCurrentRow(i);
            return i;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    // As the program speaks: the whole-form window in the locale's language, the others in Japanese.
    WindowLanguageApplication app(argc, argv);
    InstallJapaneseToolkitTexts(app);
    WholeFormTranslator wholeFormTexts;
    QCoreApplication::installTranslator(&wholeFormTexts);
    if (argc != 5) {
        std::fprintf(stderr, "usage: readme_screenshots PROJECT.vbp FORM-FILE-NAME OBJECT-LABEL OUTPUT-DIR\n");
        return 2;
    }
    const QString project = QString::fromLocal8Bit(argv[1]);
    const QString formName = QString::fromLocal8Bit(argv[2]);
    const QString objectLabel = QString::fromLocal8Bit(argv[3]);
    const QString output = QString::fromLocal8Bit(argv[4]);
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("db.mdb"));
    CreateObjectDatabase(database);

    Module1 selection;
    Form2 form2(selection, database);
    Form1 form1(selection, form2, database);
    form1.runLoad();
    form1.show();
    form1.setOuterSize(7545, 7425);

    ModalSeam::onFileOpen = [&](const QString&) { return std::optional<QString>(project); };
    ModalSeam::onMessage = [](const ShownMessage& message) {
        std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
    };
    form1.cmdP->click();
    if (selectLine(form1.lstForms, formName) < 0)
        return 1;
    form1.cmdF->click();
    if (selectLine(form1.lstObj, objectLabel) < 0)
        return 1;
    save(&form1, output + QStringLiteral("/form1.png"));

    ModalSeam::onModalWindow = [&](QWidget* window) {
        auto* dialog = static_cast<Form2Window*>(window);
        dialog->cmdEdit_Type1->click();
        dialog->cmdEdit_Type2->click();
        save(dialog, output + QStringLiteral("/form2.png"));
    };
    form1.cmdE->click();

    // The whole-form window of the sample's main form, opened from the form list and dragged larger.
    if (selectLine(form1.lstForms, QStringLiteral("frmMain.frm")) < 0)
        return 1;
    ModalSeam::onPopupMenu = [](const QStringList&) { return std::optional<int>(0); };
    emit form1.lstForms->customContextMenuRequested(QPoint(8, 8));
    WholeFormWindow* whole = form1.wholeFormWindow();
    if (!whole)
        return 1;
    whole->resize(1240, 820);
    whole->planSplitter->setSizes({600, 640});
    whole->textSplitter->setSizes({560, 200});
    emit whole->preview->clientSizeWanted({9000, 6600});
    whole->tree->setCurrentItem(whole->rowOf(1));
    save(whole, output + QStringLiteral("/whole-form.png"));
    return 0;
}
