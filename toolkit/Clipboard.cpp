#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void ClearClipboard() {
    QGuiApplication::clipboard()->clear();
}

void SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}
