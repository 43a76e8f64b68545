#include "FailureInFlight.h"

#include <QCoreApplication>

#include <new>
#include <system_error>

namespace {

QString what(const std::exception& exception) {
    return QString::fromLocal8Bit(exception.what());
}

int systemErrorNumber(const std::error_code& code) {
    if (code == std::errc::not_enough_memory || code == std::errc::resource_unavailable_try_again)
        return Failure::OutOfMemory;
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted)
        return Failure::PermissionDenied;
    if (code == std::errc::no_such_file_or_directory)
        return Failure::FileNotFound;
    if (code == std::errc::no_space_on_device)
        return Failure::DiskFull;
    if (code == std::errc::io_error)
        return Failure::DeviceIO;
    return Failure::InternalError;
}

} // namespace

Failure failureInFlight() {
    try {
        throw;
    } catch (const Failure& failure) {
        return failure;
    } catch (const std::bad_alloc&) {
        return Failure(Failure::OutOfMemory, QCoreApplication::translate("fenwold-core", "メモリが不足しています"));
    } catch (const std::system_error& error) {
        return Failure(systemErrorNumber(error.code()),
                       QCoreApplication::translate("fenwold-core", "システム エラー: %1 (%2 %3)")
                           .arg(what(error), QString::fromLatin1(error.code().category().name()))
                           .arg(error.code().value()));
    } catch (const std::exception& exception) {
        return Failure(Failure::InternalError,
                       QCoreApplication::translate("fenwold-core", "内部エラー: %1").arg(what(exception)));
    } catch (...) {
        return Failure(Failure::InternalError, QCoreApplication::translate("fenwold-core", "内部エラー"));
    }
}
