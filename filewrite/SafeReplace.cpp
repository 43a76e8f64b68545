#include "SafeReplace.h"

#include "FileDescriptor.h"
#include "ReplaceCalls.h"
#include "SystemFailure.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

QString folderOf(const QString& target) {
    return QFileInfo(target).absolutePath();
}

bool exists(const QString& path) {
    struct stat status {};
    return ::lstat(encoded(path).constData(), &status) == 0;
}

void reached(ReplaceStep step) {
    if (const auto& hook = ReplaceCalls::current().reached)
        hook(step);
}

// Only a symbolic link needs the file it leads to: the new file must be renamed in beside that one.
QString resolvedTarget(const QString& path) {
    struct stat link {};
    if (::lstat(encoded(path).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(encoded(path).constData(), resolved) == nullptr)
        throwSystemFailure(QCoreApplication::translate("fenwold-apply", "%1 を開けませんでした").arg(path), errno);
    return QFile::decodeName(resolved);
}

void writeAll(int descriptor, const QByteArray& bytes, const QString& path) {
    const ReplaceCalls& calls = ReplaceCalls::current();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = calls.write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of nothing at all is a full disk that did not say so.
        if (written <= 0)
            throwSystemFailure(QCoreApplication::translate("fenwold-apply", "%1 を書き込めませんでした").arg(path),
                               written == 0 ? ENOSPC : errno, fileUnchanged());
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
            throwSystemFailure(QCoreApplication::translate("fenwold-apply", "%1 を読めませんでした").arg(path), errno);
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
    }
}

FileSnapshot snapshotOf(const QString& path, const QString& target) {
    FileSnapshot snapshot;
    snapshot.path = path;
    snapshot.target = target;
    FileDescriptor file(::open(encoded(target).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        throwSystemFailure(QCoreApplication::translate("fenwold-apply", "%1 を開けませんでした").arg(path), errno);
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
    snapshot.links = status.st_nlink;
    return snapshot;
}

// The mode a new file gets from this process.
mode_t newFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the open file hold just the bytes, with the target's mode and owner, flushed to disk. The mode and owner
// come first, so that the bytes are never open to more people than the target's are.
void fill(int descriptor, const QString& target, const QByteArray& bytes, const FileSnapshot& like) {
    if (::fchmod(descriptor, like.exists ? mode_t(like.mode & 07777) : newFileMode()) != 0)
        throwSystemFailure(QCoreApplication::translate("fenwold-apply", "%1 の属性を設定できませんでした").arg(target),
                           errno);
    // Only the superuser may give a file away; anyone else keeps the file as theirs, in the target's group where
    // they belong to it, so that a shared folder's group keeps its access.
    if (like.exists && ::fchown(descriptor, uid_t(like.owner), gid_t(like.group)) != 0) {
        [[maybe_unused]] const int grouped = ::fchown(descriptor, uid_t(-1), gid_t(like.group));
    }
    if (::ftruncate(descriptor, 0) != 0 || ::lseek(descriptor, 0, SEEK_SET) != 0)
        throwSystemFailure(QCoreApplication::translate("fenwold-apply", "%1 を書き込めませんでした").arg(target), errno,
                           fileUnchanged());
    writeAll(descriptor, bytes, target);
    if (ReplaceCalls::current().fsync(descriptor) != 0)
        throwSystemFailure(
            QCoreApplication::translate("fenwold-apply", "%1 をディスクに書き込めませんでした").arg(target), errno,
            fileUnchanged());
}

// A new file of a unique name beside the target holding the bytes, with the target's mode and owner, flushed to
// disk; removed when it goes unless kept.
class TemporaryFile {
public:
    TemporaryFile(const QString& target, const QByteArray& bytes, const FileSnapshot& like) {
        const QString stem =
            folderOf(target) + QStringLiteral("/.") + QFileInfo(target).fileName() + QStringLiteral(".fenwold-");
        static constexpr char Letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        FileDescriptor file;
        while (!file.isOpen()) {
            QString name = stem;
            for (int i = 0; i < 8; ++i)
                name += QLatin1Char(Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))]);
            file = FileDescriptor(
                ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
            if (!file.isOpen() && errno != EEXIST)
                throwSystemFailure(
                    QCoreApplication::translate("fenwold-apply", "%1 の横に一時ファイルを作れませんでした").arg(target),
                    errno);
            if (file.isOpen())
                m_path = name;
        }
        // A constructor that throws runs no destructor.
        try {
            fill(file.get(), target, bytes, like);
        } catch (...) {
            ::unlink(encoded(m_path).constData());
            throw;
        }
    }
    ~TemporaryFile() {
        if (!m_path.isEmpty())
            ::unlink(encoded(m_path).constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const QString& path() const { return m_path; }
    void keep() { m_path.clear(); }

private:
    QString m_path;
};

// The backups one commit made, removed when it fails.
class MadeBackups {
public:
    MadeBackups() = default;
    ~MadeBackups() {
        for (const QString& path : m_paths)
            ::unlink(encoded(path).constData());
    }
    MadeBackups(const MadeBackups&) = delete;
    MadeBackups& operator=(const MadeBackups&) = delete;

    void add(const QString& path) { m_paths.push_back(path); }
    void keep() { m_paths.clear(); }

private:
    std::vector<QString> m_paths;
};

// A file system without hard links (FAT, exFAT, many network and FUSE mounts) says so in one of these.
bool withoutHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EMLINK ||
           error == EXDEV;
}

// A file saved a moment ago may hold its bytes only in memory: a second name for it is a backup once they are on
// disk. A file system that cannot flush a file says so by EINVAL.
void flushForBackup(const FileSnapshot& snapshot, const QString& failed) {
    FileDescriptor file(::open(encoded(snapshot.target).constData(), O_RDONLY | O_CLOEXEC));
    if (file.isOpen() && ReplaceCalls::current().fsync(file.get()) == 0)
        return;
    const int error = errno;
    if (!file.isOpen() || (error != EINVAL && error != EROFS && error != ENOTSUP))
        throwSystemFailure(failed, error);
}

// Gives the file as read a new name, where none is: a second name for it where the file system allows, else a
// flushed copy renamed in. False when the name is taken. A file that has other names already gets a copy: a
// program writing it in place through one of them would change the backup too.
bool keepAs(const FileSnapshot& snapshot, const QString& name) {
    const ReplaceCalls& calls = ReplaceCalls::current();
    const QString failed = QCoreApplication::translate("fenwold-apply", "バックアップ %1 を作れませんでした");
    if (snapshot.links == 1) {
        flushForBackup(snapshot, failed.arg(name));
        if (calls.link(encoded(snapshot.target).constData(), encoded(name).constData()) == 0)
            return true;
        const int error = errno;
        if (error == EEXIST)
            return false;
        if (!withoutHardLinks(error))
            throwSystemFailure(failed.arg(name), error);
    }
    TemporaryFile copy(snapshot.target, snapshot.bytes, snapshot);
    // Every other writer of this file waits for its lock: only someone else could make the name meanwhile.
    if (exists(name))
        return false;
    if (calls.rename(encoded(copy.path()).constData(), encoded(name).constData()) != 0)
        throwSystemFailure(failed.arg(name), errno);
    copy.keep();
    return true;
}

// A read-only file or folder is refused even to the superuser, whom the system would let write it.
void requireWritable(const QString& path, uint32_t mode, const QString& what) {
    if ((mode & 0222) == 0 || ::access(encoded(path).constData(), W_OK) != 0)
        throw Failure(Failure::PermissionDenied, what.arg(path));
}

Failure changedSinceRead(const FileSnapshot& snapshot) {
    return Failure(
        Failure::PathFileAccess,
        QCoreApplication::translate("fenwold-apply",
                                    "%1 は読んだ後で変更されました。何も書き込んでいません。もう一度実行してください")
            .arg(snapshot.path));
}

void requireUnchanged(const FileSnapshot& snapshot) {
    const auto changed = [&snapshot] { return changedSinceRead(snapshot); };
    if (!snapshot.exists) {
        if (exists(snapshot.target))
            throw changed();
        return;
    }
    FileDescriptor file(::open(encoded(snapshot.target).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        throw changed();
    if (int64_t(status.st_size) != snapshot.size || status.st_mtim.tv_sec != snapshot.modifiedSeconds ||
        status.st_mtim.tv_nsec != snapshot.modifiedNanoseconds || status.st_dev != snapshot.device ||
        status.st_ino != snapshot.inode || status.st_mode != snapshot.mode || status.st_uid != snapshot.owner ||
        status.st_gid != snapshot.group || uint64_t(status.st_nlink) != snapshot.links)
        throw changed();
    // A link that now leads elsewhere.
    struct stat named {};
    if (snapshot.path != snapshot.target && (::stat(encoded(snapshot.path).constData(), &named) != 0 ||
                                             named.st_dev != status.st_dev || named.st_ino != status.st_ino))
        throw changed();
    if (readAll(file.get(), status.st_size, snapshot.path) != snapshot.bytes)
        throw changed();
}

// Puts the new file in place of the target; where there was none, never over one made meanwhile.
void publish(const QByteArray& from, const FileSnapshot& snapshot) {
    const ReplaceCalls& calls = ReplaceCalls::current();
    const QByteArray to = encoded(snapshot.target);
    const QString failed = QCoreApplication::translate("fenwold-apply", "%1 を置き換えられませんでした");
    if (snapshot.exists) {
        if (calls.rename(from.constData(), to.constData()) != 0)
            throwSystemFailure(failed.arg(snapshot.target), errno, fileUnchanged());
        return;
    }
    if (calls.link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return;
    }
    const int error = errno;
    if (error == EEXIST)
        requireUnchanged(snapshot);
    if (!withoutHardLinks(error) || calls.rename(from.constData(), to.constData()) != 0)
        throwSystemFailure(failed.arg(snapshot.target), withoutHardLinks(error) ? errno : error, fileUnchanged());
}

// The rename is on disk only once its folder is. A file system that cannot flush a folder says so by EINVAL.
void syncFolder(const QString& target) {
    const QString folder = folderOf(target);
    FileDescriptor directory(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.isOpen() || ReplaceCalls::current().fsync(directory.get()) == 0)
        return;
    const int error = errno;
    if (error != EINVAL && error != EROFS && error != ENOTSUP)
        throwSystemFailure(QCoreApplication::translate("fenwold-apply",
                                                       "%1 は置き換えましたが、フォルダー %2 をディスクに書き込めま"
                                                       "せんでした。停電があると元のファイルに戻ることがあります")
                               .arg(target, folder),
                           error);
}

// Temporary files are made only under the lock: a writer killed with them there left its lock too, and a folder of
// many forms need not be listed for each. The fixed names of earlier versions go without a listing.
void removeLeftovers(const QString& target, bool tookOverAbandoned) {
    QDir folder(folderOf(target));
    const QString name = QFileInfo(target).fileName();
    for (const QString& earlier : {QStringLiteral(".%1.fenwold-new"), QStringLiteral(".%1.bak.fenwold-new")})
        ::unlink(encoded(folder.filePath(earlier.arg(name))).constData());
    if (!tookOverAbandoned)
        return;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isTemporaryNameFor(entry, target) && ::unlink(encoded(folder.filePath(entry)).constData()) != 0 &&
            errno != ENOENT)
            throwSystemFailure(
                QCoreApplication::translate("fenwold-apply", "前回の一時ファイル %1 を削除できませんでした")
                    .arg(folder.filePath(entry)),
                errno);
}

} // namespace

FileSnapshot readFileSnapshot(const QString& path) {
    return snapshotOf(path, resolvedTarget(path));
}

QString backupPathFor(const QString& target) {
    return target + QStringLiteral(".bak");
}

QString numberedBackupPathFor(const QString& target, int64_t number) {
    return target + QStringLiteral(".~%1~").arg(number);
}

QString nextNumberedBackupPath(const QString& target) {
    const QFileInfo info(target);
    const QRegularExpression numbered(QStringLiteral("^") + QRegularExpression::escape(info.fileName()) +
                                      QStringLiteral("\\.~([1-9][0-9]{0,17})~$"));
    int64_t highest = 0;
    for (const QString& name : QDir(info.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        if (const QRegularExpressionMatch match = numbered.match(name); match.hasMatch())
            highest = std::max<int64_t>(highest, match.captured(1).toLongLong());
    return numberedBackupPathFor(target, highest + 1);
}

bool isTemporaryNameFor(const QString& fileName, const QString& target) {
    const QString name = QFileInfo(target).fileName();
    const QString escaped = QRegularExpression::escape(name);
    const QRegularExpression pattern(
        QStringLiteral("^\\.%1(?:\\.fenwold-[0-9a-z]{8}|(?:\\.bak)?\\.fenwold-new)$").arg(escaped));
    return pattern.match(fileName).hasMatch();
}

FileReplacement::FileReplacement(const QString& path, Missing missing)
    : m_target(resolvedTarget(path)), m_lock(m_target) {
    reached(ReplaceStep::Locked);
    removeLeftovers(m_target, m_lock.tookOverAbandoned());
    if (missing == Missing::Allowed && !exists(m_target)) {
        m_snapshot.path = path;
        m_snapshot.target = m_target;
        m_snapshot.exists = false;
    } else {
        m_snapshot = snapshotOf(path, m_target);
    }
    reached(ReplaceStep::Read);
}

void removeAbandonedReplacement(const QString& path) {
    try {
        const QString target = resolvedTarget(path);
        if (ReplaceLock::removeAbandoned(target))
            removeLeftovers(target, true);
    } catch (const Failure&) {
        // A writer at work, or a folder this user may not change: the next writer clears them.
    }
}

QString whereReplacedIsKept(const FileSnapshot& snapshot, const BackupChoice& backups) {
    if (!backups.replaced || !snapshot.exists)
        return {};
    if (backups.first && !exists(backupPathFor(snapshot.target)))
        return backupPathFor(snapshot.target);
    return nextNumberedBackupPath(snapshot.target);
}

QString FileReplacement::commit(const QByteArray& bytes, const BackupChoice& backups) {
    const FileSnapshot& snapshot = m_snapshot;
    // The lock's file is the target now: writing it again would write the target in place.
    if (m_published)
        throw changedSinceRead(snapshot);
    if (snapshot.exists)
        requireWritable(snapshot.target, snapshot.mode,
                        QCoreApplication::translate("fenwold-apply", "%1 は読み取り専用です。書き込めません"));
    const QString folder = folderOf(snapshot.target);
    struct stat folderStatus {};
    if (::stat(encoded(folder).constData(), &folderStatus) != 0)
        throwSystemFailure(QCoreApplication::translate("fenwold-apply", "フォルダー %1 を開けませんでした").arg(folder),
                           errno);
    requireWritable(folder, folderStatus.st_mode,
                    QCoreApplication::translate("fenwold-apply", "フォルダー %1 は読み取り専用です。書き込めません"));
    fill(m_lock.descriptor(), snapshot.target, bytes, snapshot);
    reached(ReplaceStep::Written);
    requireUnchanged(snapshot);
    reached(ReplaceStep::Checked);
    MadeBackups made;
    QString keptIn;
    if (snapshot.exists && backups.first && keepAs(snapshot, backupPathFor(snapshot.target))) {
        made.add(backupPathFor(snapshot.target));
        if (backups.replaced)
            keptIn = backupPathFor(snapshot.target);
    }
    for (int attempt = 0; snapshot.exists && backups.replaced && keptIn.isEmpty(); ++attempt) {
        if (attempt == 100)
            throw Failure(Failure::FileAlreadyExists,
                          QCoreApplication::translate("fenwold-apply", "%1 の番号付きバックアップを作れませんでした")
                              .arg(snapshot.target));
        const QString numbered = nextNumberedBackupPath(snapshot.target);
        if (keepAs(snapshot, numbered)) {
            made.add(numbered);
            keptIn = numbered;
        }
    }
    reached(ReplaceStep::BackedUp);
    publish(m_lock.path(), snapshot);
    m_published = true;
    made.keep();
    reached(ReplaceStep::Renamed);
    syncFolder(snapshot.target);
    reached(ReplaceStep::Unlocking);
    return keptIn;
}

void saveWholeFile(const QString& path, const QByteArray& bytes) {
    FileReplacement(path, FileReplacement::Missing::Allowed).commit(bytes);
}
