#include "SystemFailure.h"

#include "Failure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

int failureNumberFor(int error) {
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

QString systemCause(int error) {
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("fenwold-apply", "ディスクに空きがありません");
    case EDQUOT:
        return QCoreApplication::translate("fenwold-apply", "ディスクの割り当てを超えました");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("fenwold-apply", "アクセスが拒否されました");
    case EROFS:
        return QCoreApplication::translate("fenwold-apply", "読み取り専用のファイル システムです");
    case EIO:
        return QCoreApplication::translate("fenwold-apply", "入出力エラーです");
    case ENOENT:
        return QCoreApplication::translate("fenwold-apply", "ファイルまたはフォルダーがありません");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString fileUnchanged() {
    return QCoreApplication::translate("fenwold-apply", "。元のファイルはそのままです");
}

void throwSystemFailure(const QString& what, int error, const QString& after) {
    throw Failure(failureNumberFor(error), what + QStringLiteral(": ") + systemCause(error) + after);
}
