#include "FileOpenDialog.h"

#include "Failure.h"
#include "ModalSeam.h"

#include <QFileDialog>

QString FileOpenDialog::qtFilter(const QString& vbFilter) {
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString suffix = QLatin1Char('(') + patterns + QLatin1Char(')');
        // Qt reads the patterns from the last parentheses; VB descriptions often show them already.
        filters.append(description.endsWith(suffix) ? description : description + QLatin1Char(' ') + suffix);
    }
    return filters.join(QLatin1String(";;"));
}

void FileOpenDialog::ShowOpen(QWidget* parent) {
    const QString filter = qtFilter(m_filter);
    std::optional<QString> chosen;
    if (ModalSeam::onFileOpen) {
        chosen = ModalSeam::onFileOpen(filter);
    } else {
        QFileDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("CommonDialog1"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(filter);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen)
        throw Failure(Failure::Cancelled, QStringLiteral("キャンセルが選択されました"));
    m_fileName = *chosen;
}

void FileOpenDialog::ShowSave(QWidget* parent, const QString& suggested) {
    const QString filter = qtFilter(m_filter);
    std::optional<QString> chosen;
    if (ModalSeam::onFileSave) {
        chosen = ModalSeam::onFileSave(filter);
    } else {
        QFileDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("CommonDialog1"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(filter);
        if (!suggested.isEmpty())
            dialog.selectFile(suggested);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen)
        throw Failure(Failure::Cancelled, QStringLiteral("キャンセルが選択されました"));
    m_fileName = *chosen;
}
