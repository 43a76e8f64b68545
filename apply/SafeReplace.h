#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// A file as read before replacing it, with what tells whether it changed since.
struct FileSnapshot {
    // The path as given, and the file it names once symbolic links are followed: the one replaced.
    QString path;
    QString target;
    QByteArray bytes;
    int64_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    uint32_t mode = 0;
    uint32_t owner = 0;
    uint32_t group = 0;
};

// Reads the whole file. Throws Failure: FileNotFound, PermissionDenied, PathFileAccess for a folder, DeviceIO.
FileSnapshot readFileSnapshot(const QString& path);

// The temporary file that replaceFile writes beside the target, and the backup beside it (TARGET.bak).
QString temporaryPathFor(const QString& target);
QString backupPathFor(const QString& target);

// Removes the temporary files that a replaceFile killed on the way left beside the target.
void removeLeftovers(const QString& target);

// Replaces the target's bytes so that a kill at any moment leaves the old file or the new one: the new bytes go to
// a temporary file in the same folder with the target's permissions, are flushed to disk and renamed over the
// target. The folder is not flushed: a power cut right after may bring the old file back, never a mix. With
// keepBackup, and no TARGET.bak yet, the old file stays as TARGET.bak (a second name for it where the file system
// allows).
// Throws Failure, nothing changed: PermissionDenied for a file or folder that is read-only (no write permission,
// or no write bit at all, which counts even for the superuser), PathFileAccess when the file changed since the
// snapshot (size, time, place or content), and the number of what the system refused otherwise.
void replaceFile(const FileSnapshot& snapshot, const QByteArray& bytes, bool keepBackup);
