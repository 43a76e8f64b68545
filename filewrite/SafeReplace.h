#pragma once

#include "ReplaceLock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// A file as read before replacing it, with what tells whether it changed since.
struct FileSnapshot {
    // The path as given, and the file it names once symbolic links are followed: the one replaced.
    QString path;
    QString target;
    // False for a file that is not there yet (FileReplacement with Missing::Allowed).
    bool exists = true;
    QByteArray bytes;
    int64_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    uint32_t mode = 0;
    uint32_t owner = 0;
    uint32_t group = 0;
    // The file's names: a backup shares the file only with the one it replaces.
    uint64_t links = 1;
};

// Reads the whole file. Throws Failure: FileNotFound, PermissionDenied, PathFileAccess for a folder, DeviceIO.
FileSnapshot readFileSnapshot(const QString& path);

// The backup of the file from before Fenwold first wrote it (TARGET.bak), and the numbered ones that keep a
// procedure someone else wrote each time one is replaced (TARGET.~1~, TARGET.~2~...), as GNU's numbered backups.
QString backupPathFor(const QString& target);
QString numberedBackupPathFor(const QString& target, int64_t number);
// The numbered backup after the highest one there.
QString nextNumberedBackupPath(const QString& target);

// Whether the name in the target's folder is one of the temporary files a replacement of it makes
// (.NAME.fenwold-XXXXXXXX, and .NAME.fenwold-new of earlier versions).
bool isTemporaryNameFor(const QString& fileName, const QString& target);

// What a replacement keeps of the file it replaces.
struct BackupChoice {
    // TARGET.bak, when there is none yet.
    bool first = false;
    // The file as it is, under a new numbered name unless TARGET.bak is made of it now.
    bool replaced = false;
};

// Where a commit keeps the file as read for backups.replaced: TARGET.bak when it makes that now, else the next
// numbered backup; empty when nothing keeps it.
QString whereReplacedIsKept(const FileSnapshot& snapshot, const BackupChoice& backups);

// Removes what a writer of the file killed after its last step left (its lock, its temporary files), when no writer
// is at work on it; a file found current takes no lock, so nothing else would clear them. Never fails: what cannot be
// removed stays, as harmless as before, for the next writer.
void removeAbandonedReplacement(const QString& path);

// One replacement of a file, from the reading to the commit, under its lock: a kill at any moment leaves the old
// file or the new one, and leaves nothing another writer needs. The lock is taken first; then the temporary files
// a killed replacement of this file left are removed, and the file is read.
class FileReplacement {
public:
    enum class Missing { Refused, Allowed };
    // Throws Failure: as ReplaceLock when another process writes the file, as readFileSnapshot does, and for a
    // missing file unless allowed.
    explicit FileReplacement(const QString& path, Missing missing = Missing::Refused);

    const FileSnapshot& snapshot() const { return m_snapshot; }

    // Replaces the file's bytes: they go to the lock's file beside it, with the file's mode and owner, are flushed
    // to disk, the file is checked to be as read (size, time, place, names, owner, mode and content), the backups
    // are made, the lock's file is renamed over the file, which ends the lock, and the folder flushed, so that a
    // power cut after the return cannot bring the old file back. Returns whereReplacedIsKept; once it has
    // returned, or failed only at the folder's flush, a further commit fails as for a file changed since read.
    // Throws Failure with the cause, the file, the folder and the backups as they were: PermissionDenied for a
    // file or folder that is read-only (no write permission, or no write bit at all, which counts even for the
    // superuser), PathFileAccess when the file changed since it was read, and the number of what the system
    // refused otherwise (61 for a full disk, 57 for an I/O error).
    QString commit(const QByteArray& bytes, const BackupChoice& backups = {});

private:
    QString m_target;
    ReplaceLock m_lock;
    FileSnapshot m_snapshot;
    bool m_published = false;
};

// The bytes as the whole file at path through a FileReplacement, the file made where there is none, without
// backups: the one way --output, --png and the windows' saved files write.
void saveWholeFile(const QString& path, const QByteArray& bytes);
