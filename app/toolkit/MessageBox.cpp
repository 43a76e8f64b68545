#include "MessageBox.h"

#include <QMessageBox>

std::function<void(const ShownMessage&)> ModalSeam::onMessage;
std::function<std::optional<QString>(const QString&)> ModalSeam::onFileOpen;
std::function<void(QWidget*)> ModalSeam::onModalWindow;

void ModalSeam::clear() {
    onMessage = nullptr;
    onFileOpen = nullptr;
    onModalWindow = nullptr;
}

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon) {
    if (ModalSeam::onMessage) {
        ModalSeam::onMessage({ApplicationTitle, text, icon});
        return;
    }
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, ApplicationTitle,
                    text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}
