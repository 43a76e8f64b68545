#pragma once

#include "Failure.h"
#include "ObjectRow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What every fault test looks at: the descriptors left open, the import's outcome, and whether the
// failure's text tells the user what to do about it.

// The entries of /proc/self/fd: the files, sockets and pipes this process holds open.
int OpenDescriptorCount();

struct ImportOutcome {
    std::optional<Failure> failure;
    QStringList labels;
};

// ImportFormFile on these paths, catching its Failure.
ImportOutcome ImportOutcomeOf(const QString& formPath, const QString& databasePath);

// True when the description names what failed and asks the user for an action ("...してください").
bool SaysWhatToDo(const Failure& failure, const QString& named);

// The rows a previous import left in OBJTBL.
std::vector<ObjectRow> PreviousRows();

// A complete form file, CP932, CR LF: Form1 with one command button, three rows once imported.
QByteArray SmallForm();

void WriteFile(const QString& path, const QByteArray& bytes);

// Writes, piece by piece, a form whose Form1 holds count labels side by side, each followed by the
// padding bytes (lines that set nothing): about 200 bytes per label and its padding.
void WriteFormWithLabels(const QString& path, int count, const QByteArray& padding = {});

// The test-only program robustness_importchild, which runs one import and tells how it went.
QString ImportChildPath();
