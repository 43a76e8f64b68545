#include "ReportFailure.h"

#include "MessageBox.h"

void ReportFailure(QWidget* parent, const Failure& failure) {
    ShowMessage(parent, failure.reportText(), MessageIcon::Exclamation);
}
