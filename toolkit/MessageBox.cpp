#include "MessageBox.h"

#include <QMessageBox>

std::function<void(const ShownMessage&)> ModalSeam::onMessage;
std::function<std::optional<QString>(const QString&)> ModalSeam::onFileOpen;
std::function<void(QWidget*)> ModalSeam::onModalWindow;
std::function<bool(const ShownMessage&)> ModalSeam::onQuestion;
std::function<std::optional<QString>(const QString&)> ModalSeam::onFileSave;
std::function<std::optional<int>(const QStringList&)> ModalSeam::onPopupMenu;

void ModalSeam::clear() {
    onMessage = nullptr;
    onFileOpen = nullptr;
    onModalWindow = nullptr;
    onQuestion = nullptr;
    onFileSave = nullptr;
    onPopupMenu = nullptr;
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

bool AskYesNo(QWidget* parent, const QString& text) {
    if (ModalSeam::onQuestion)
        return ModalSeam::onQuestion({ApplicationTitle, text, MessageIcon::Exclamation});
    QMessageBox box(QMessageBox::Question, ApplicationTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
