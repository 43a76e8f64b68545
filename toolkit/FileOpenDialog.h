#pragma once

#include <QString>

class QWidget;

// CommonDialog1: the file-open dialog. Its filter is VB's "description|pattern" text.
class FileOpenDialog {
public:
    void setFilter(const QString& vbFilter) { m_filter = vbFilter; }
    // Modal over parent; returns when closed. Throws Failure::Cancelled on Cancel.
    void ShowOpen(QWidget* parent);
    // The full path of the chosen file.
    const QString& fileName() const { return m_fileName; }

    // The file-save dialog with the same filter, starting at the suggested path. Throws Failure::Cancelled on Cancel.
    void ShowSave(QWidget* parent, const QString& suggested = QString());

    // "desc|pattern|desc|pattern" as Qt's name filters ("desc (pattern)" each, ";;" between).
    static QString qtFilter(const QString& vbFilter);

private:
    QString m_filter;
    QString m_fileName;
};
