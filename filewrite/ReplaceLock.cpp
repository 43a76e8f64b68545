#include "ReplaceLock.h"

#include "SystemFailure.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The holder's process id, or nothing once the holder has put the new content in place of it.
QByteArray holderOf(int descriptor) {
    char buffer[24];
    const ssize_t got = ::pread(descriptor, buffer, sizeof buffer, 0);
    const QByteArray content(buffer, std::max<ssize_t>(got, 0));
    const qsizetype end = content.indexOf('\n');
    const QByteArray number = content.first(std::max<qsizetype>(end, 0));
    const bool digits =
        !number.isEmpty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? number : QByteArray();
}

[[noreturn]] void heldByAnother(const QString& target, const QByteArray& holder) {
    throw Failure(
        Failure::PermissionDenied,
        holder.isEmpty()
            ? QCoreApplication::translate("fenwold-apply", "%1 は別のプロセスが書き込み中です。何も書き込んでいません")
                  .arg(target)
            : QCoreApplication::translate("fenwold-apply",
                                          "%1 は別のプロセス (%2) が書き込み中です。何も書き込んでいません")
                  .arg(target, QString::fromLatin1(holder)));
}

// Removes the lock at path when nobody holds its flock: its writer is gone, or is still between making it and taking
// the flock, and will find it gone and make it anew. Only the one holding that flock may remove it, so no other
// writer's lock goes instead. Throws as heldByAnother while its writer runs; true once removed.
bool removeIfAbandoned(const QByteArray& path, const QString& target) {
    FileDescriptor existing(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!existing.isOpen())
        return false;
    const QByteArray holder = holderOf(existing.get());
    if (::flock(existing.get(), LOCK_EX | LOCK_NB) != 0)
        heldByAnother(target, holder);
    struct stat held {
    }, named{};
    if (::fstat(existing.get(), &held) != 0 || ::lstat(path.constData(), &named) != 0 || !sameFile(held, named))
        return false;
    return ::unlink(path.constData()) == 0;
}

} // namespace

bool ReplaceLock::removeAbandoned(const QString& target) {
    return removeIfAbandoned(QFile::encodeName(pathFor(target)), target);
}

QString ReplaceLock::pathFor(const QString& target) {
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".fenwold-lock");
}

ReplaceLock::ReplaceLock(const QString& target) : m_target(target), m_path(QFile::encodeName(pathFor(target))) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_file = FileDescriptor(::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (m_file.isOpen()) {
            // A writer that looks for a dead one's lock holds the flock a moment, and may have removed this one:
            // the process id goes in only once the flock is held and the lock still in place. Without flock
            // (some network and FUSE mounts) the lock stands all the same; only a dead writer's then stays.
            int locked = 0;
            while ((locked = ::flock(m_file.get(), LOCK_EX)) != 0 && errno == EINTR) {
            }
            struct stat held {
            }, named{};
            if (locked == 0 && (::fstat(m_file.get(), &held) != 0 || ::lstat(m_path.constData(), &named) != 0 ||
                                !sameFile(held, named)))
                continue;
            // At the start of the file, where a writer's new content begins too.
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            [[maybe_unused]] const ssize_t written = ::pwrite(m_file.get(), pid.constData(), size_t(pid.size()), 0);
            return;
        }
        if (errno != EEXIST)
            throwSystemFailure(
                QCoreApplication::translate("fenwold-apply", "%1 の書き込みのロックを作れませんでした").arg(target),
                errno);
        m_tookOver = removeIfAbandoned(m_path, target) || m_tookOver;
    }
    heldByAnother(target, {});
}

// Renamed over the target, the file is the target now: only a lock still in place goes.
ReplaceLock::~ReplaceLock() {
    struct stat held {
    }, named{};
    if (::fstat(m_file.get(), &held) == 0 && ::lstat(m_path.constData(), &named) == 0 && sameFile(held, named))
        ::unlink(m_path.constData());
}
