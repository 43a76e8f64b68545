#include "SafeReplace.h"

#include "FileDescriptor.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// VB's number for what the system said.
int numberFor(int error) {
    switch (error) {
    case ENOENT:
        return Failure::FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return Failure::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return Failure::DiskFull;
    case EIO:
        return Failure::DeviceIO;
    case ENOMEM:
        return Failure::OutOfMemory;
    default:
        return Failure::PathFileAccess;
    }
}

[[noreturn]] void systemFailure(const QString& what, const QString& path, int error = errno) {
    throw Failure(numberFor(error),
                  what.arg(path) + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) + u')');
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

QString folderOf(const QString& target) {
    return QFileInfo(target).absolutePath();
}

void writeAll(int descriptor, const QByteArray& bytes, const QString& path) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            systemFailure(QCoreApplication::translate("fenwold-apply", "%1 に書き込めませんでした"), path);
        done += written;
    }
}

QByteArray readAll(int descriptor, int64_t sizeHint, const QString& path) {
    QByteArray bytes;
    bytes.reserve(qsizetype(sizeHint) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            systemFailure(QCoreApplication::translate("fenwold-apply", "%1 を読めませんでした"), path);
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

// Removes the file at path when it goes, unless released.
class RemovedUnlessKept {
public:
    explicit RemovedUnlessKept(QByteArray path) : m_path(std::move(path)) {}
    ~RemovedUnlessKept() {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    RemovedUnlessKept(const RemovedUnlessKept&) = delete;
    RemovedUnlessKept& operator=(const RemovedUnlessKept&) = delete;
    void keep() { m_path.clear(); }

private:
    QByteArray m_path;
};

// Writes the bytes to a new file at path with the given mode and owner, flushed to disk.
void writeFlushed(const QString& path, const QByteArray& bytes, const FileSnapshot& like) {
    FileDescriptor file(::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file.isOpen())
        systemFailure(QCoreApplication::translate("fenwold-apply", "一時ファイル %1 を作れませんでした"), path);
    writeAll(file.get(), bytes, path);
    if (::fchmod(file.get(), mode_t(like.mode & 07777)) != 0)
        systemFailure(QCoreApplication::translate("fenwold-apply", "%1 の属性を設定できませんでした"), path);
    // Only the superuser may give a file away; anyone else keeps the file as theirs.
    [[maybe_unused]] const int owned = ::fchown(file.get(), uid_t(like.owner), gid_t(like.group));
    if (::fsync(file.get()) != 0)
        systemFailure(QCoreApplication::translate("fenwold-apply", "%1 をディスクに書き込めませんでした"), path);
}

// A read-only file or folder is refused even to the superuser, whom the system would let write it.
void requireWritable(const QString& path, uint32_t mode, const QString& what) {
    if ((mode & 0222) == 0 || ::access(encoded(path).constData(), W_OK) != 0)
        throw Failure(Failure::PermissionDenied, what.arg(path));
}

void requireUnchanged(const FileSnapshot& snapshot) {
    const auto changed = [&snapshot] {
        return Failure(
            Failure::PathFileAccess,
            QCoreApplication::translate(
                "fenwold-apply", "%1 は読んだ後で変更されました。何も書き込んでいません。もう一度実行してください")
                .arg(snapshot.path));
    };
    FileDescriptor file(::open(encoded(snapshot.target).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        throw changed();
    if (int64_t(status.st_size) != snapshot.size || status.st_mtim.tv_sec != snapshot.modifiedSeconds ||
        status.st_mtim.tv_nsec != snapshot.modifiedNanoseconds || status.st_dev != snapshot.device ||
        status.st_ino != snapshot.inode)
        throw changed();
    // A link that now leads elsewhere.
    struct stat named {};
    if (snapshot.path != snapshot.target && (::stat(encoded(snapshot.path).constData(), &named) != 0 ||
                                             named.st_dev != status.st_dev || named.st_ino != status.st_ino))
        throw changed();
    if (readAll(file.get(), status.st_size, snapshot.path) != snapshot.bytes)
        throw changed();
}

// The old file as TARGET.bak: a second name for it where the file system allows, else a flushed copy; an existing
// backup stays.
void keepBackup(const FileSnapshot& snapshot) {
    const QString backup = backupPathFor(snapshot.target);
    struct stat status {};
    if (::lstat(encoded(backup).constData(), &status) == 0)
        return;
    if (::link(encoded(snapshot.target).constData(), encoded(backup).constData()) == 0 || errno == EEXIST)
        return;
    const QString copy = temporaryPathFor(backup);
    ::unlink(encoded(copy).constData());
    RemovedUnlessKept removed(encoded(copy));
    writeFlushed(copy, snapshot.bytes, snapshot);
    if (::link(encoded(copy).constData(), encoded(backup).constData()) != 0 && errno != EEXIST)
        systemFailure(QCoreApplication::translate("fenwold-apply", "バックアップ %1 を作れませんでした"), backup);
}

} // namespace

FileSnapshot readFileSnapshot(const QString& path) {
    FileSnapshot snapshot;
    snapshot.path = path;
    snapshot.target = path;
    // Only a symbolic link needs the file it leads to: the new file must be renamed in beside that one.
    struct stat link {};
    if (::lstat(encoded(path).constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(encoded(path).constData(), resolved) == nullptr)
            systemFailure(QCoreApplication::translate("fenwold-apply", "%1 を開けませんでした"), path);
        snapshot.target = QFile::decodeName(resolved);
    }
    FileDescriptor file(::open(encoded(snapshot.target).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        systemFailure(QCoreApplication::translate("fenwold-apply", "%1 を開けませんでした"), path);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        systemFailure(QCoreApplication::translate("fenwold-apply", "%1 を開けませんでした"), path);
    if (!S_ISREG(status.st_mode))
        throw Failure(Failure::PathFileAccess,
                      QCoreApplication::translate("fenwold-apply", "%1 はファイルではありません").arg(path));
    snapshot.bytes = readAll(file.get(), status.st_size, path);
    snapshot.size = snapshot.bytes.size();
    snapshot.modifiedSeconds = status.st_mtim.tv_sec;
    snapshot.modifiedNanoseconds = status.st_mtim.tv_nsec;
    snapshot.device = status.st_dev;
    snapshot.inode = status.st_ino;
    snapshot.mode = status.st_mode;
    snapshot.owner = status.st_uid;
    snapshot.group = status.st_gid;
    return snapshot;
}

QString temporaryPathFor(const QString& target) {
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".fenwold-new");
}

QString backupPathFor(const QString& target) {
    return target + QStringLiteral(".bak");
}

void removeLeftovers(const QString& target) {
    for (const QString& leftover : {temporaryPathFor(target), temporaryPathFor(backupPathFor(target))})
        if (::unlink(encoded(leftover).constData()) != 0 && errno != ENOENT)
            systemFailure(QCoreApplication::translate("fenwold-apply", "前回の一時ファイル %1 を削除できませんでした"),
                          leftover);
}

void replaceFile(const FileSnapshot& snapshot, const QByteArray& bytes, bool keepBackupFile) {
    const QString folder = folderOf(snapshot.target);
    requireWritable(snapshot.target, snapshot.mode,
                    QCoreApplication::translate("fenwold-apply", "%1 は読み取り専用です。書き込めません"));
    struct stat folderStatus {};
    if (::stat(encoded(folder).constData(), &folderStatus) != 0)
        systemFailure(QCoreApplication::translate("fenwold-apply", "フォルダー %1 を開けませんでした"), folder);
    requireWritable(folder, folderStatus.st_mode,
                    QCoreApplication::translate("fenwold-apply", "フォルダー %1 は読み取り専用です。書き込めません"));
    removeLeftovers(snapshot.target);
    const QString temporary = temporaryPathFor(snapshot.target);
    RemovedUnlessKept removed(encoded(temporary));
    writeFlushed(temporary, bytes, snapshot);
    requireUnchanged(snapshot);
    if (keepBackupFile)
        keepBackup(snapshot);
    if (::rename(encoded(temporary).constData(), encoded(snapshot.target).constData()) != 0)
        systemFailure(QCoreApplication::translate("fenwold-apply", "%1 を置き換えられませんでした"), snapshot.target);
    removed.keep();
}
