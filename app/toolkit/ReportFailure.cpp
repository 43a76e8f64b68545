#include "ReportFailure.h"

#include "MessageBox.h"

#include <new>

void ReportFailure(QWidget* parent, const Failure& failure) {
    ShowMessage(parent, failure.reportText(), MessageIcon::Exclamation);
}

Failure currentFailure() {
    try {
        throw;
    } catch (const Failure& failure) {
        return failure;
    } catch (const std::bad_alloc&) {
        return Failure(Failure::OutOfMemory, QStringLiteral("メモリが不足しています"));
    } catch (const std::exception& e) {
        return Failure(Failure::InternalError, QStringLiteral("内部エラー: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return Failure(Failure::InternalError, QStringLiteral("内部エラー"));
    }
}
