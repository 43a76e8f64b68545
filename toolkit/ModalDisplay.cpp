#include "ModalDisplay.h"

#include "ModalSeam.h"
#include "VbWindow.h"

#include <QEventLoop>

void ShowModal(VbWindow& window) {
    window.runLoad();
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (ModalSeam::onModalWindow) {
        ModalSeam::onModalWindow(&window);
        window.close();
        return;
    }
    QEventLoop loop;
    QObject::connect(&window, &VbWindow::closed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    window.hide();
}

void ShowWindow(VbWindow& window) {
    window.runLoad();
    window.show();
}
