#pragma once

#include "FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Keeps every other writer off a file while one replaces it: a file beside it (.NAME.fenwold-lock) created only
// where none is, so that a second writer notices at once, holding the writer's process id and a flock that ends
// with the process. The writer then fills it with the new content and renames it over the file, which ends the
// lock; otherwise the writer that made it removes it. One whose writer died is removed by the next writer.
class ReplaceLock {
public:
    // Throws Failure::PermissionDenied naming the holder when another process holds it, and as the system says
    // when the lock cannot be made.
    explicit ReplaceLock(const QString& target);
    ~ReplaceLock();
    ReplaceLock(const ReplaceLock&) = delete;
    ReplaceLock& operator=(const ReplaceLock&) = delete;

    static QString pathFor(const QString& target);
    // Removes the lock of a writer that died, when there is one and nobody holds its flock; true once removed.
    // Throws as the constructor does while another process writes the file.
    static bool removeAbandoned(const QString& target);

    // Whether a dead writer's lock was removed first: only then can its temporary files be there.
    bool tookOverAbandoned() const { return m_tookOver; }

    // The lock's own file, open for writing, and its path: a replacement writes the new content there, so that it
    // makes one file, not a lock and a temporary file besides.
    int descriptor() const { return m_file.get(); }
    const QByteArray& path() const { return m_path; }

private:
    QString m_target;
    QByteArray m_path;
    FileDescriptor m_file;
    bool m_tookOver = false;
};
