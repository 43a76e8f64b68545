#include "Form1.h"
#include "Form2.h"
#include "ModalDisplay.h"
#include "Module1.h"
#include "ObjectTable.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fenwold"));
    Module1 selection;
    const QString databasePath = ObjectTable::defaultPath();
    Form2 form2(selection, databasePath);
    Form1 form1(selection, form2, databasePath);
    ShowWindow(form1);
    return QApplication::exec();
}
