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
        return Failure(7, QStringLiteral("メモリが不足しています"));
    } catch (const std::exception& e) {
        return Failure(51, QStringLiteral("内部エラー: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return Failure(51, QStringLiteral("内部エラー"));
    }
}
