#pragma once

#include <QStringList>

// Sorts texts in ascending order of their UTF-16 code units (QStringView::compare, case-sensitive),
// comparing each from code unit `from` on: texts that all share their first `from` code units (the
// folder of a project's forms) sort as wholes would. Equal texts are the same text, so their order is
// no matter.
void sortByCodeUnits(QStringList& texts, qsizetype from = 0);
