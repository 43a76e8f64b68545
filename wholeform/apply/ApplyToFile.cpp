#include "ApplyToFile.h"

#include "SafeReplace.h"
#include "UnifiedDiff.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

QString decoded(const QByteArray& bytes, const AnsiCodePage& codePage) {
    QStringDecoder decoder(bytes.startsWith("\xEF\xBB\xBF") ? "UTF-8" : codePage.name().constData());
    return decoder.decode(bytes);
}

} // namespace

FormFileResult applyFormFile(const QString& path, const ApplyChoices& choices, ApplyMode mode, bool keepBackup) {
    FileSnapshot snapshot = readFileSnapshot(path);
    AppliedForm applied = applyToBytes(snapshot.bytes, QFileInfo(path).fileName(), choices);
    // Only a write takes the lock, and only when there is something to write: a check works in a folder it may not
    // write, and a form that is current is no writer's business. Under the lock the file is read again.
    std::optional<FileReplacement> replacement;
    if (mode == ApplyMode::Write && applied.state == ApplyState::Changes) {
        replacement.emplace(path);
        if (replacement->snapshot().bytes != snapshot.bytes)
            applied = applyToBytes(replacement->snapshot().bytes, QFileInfo(path).fileName(), choices);
        snapshot = replacement->snapshot();
    }
    FormFileResult result;
    result.state = applied.state;
    result.refusal = applied.refusal;
    result.replaceable = applied.replaceable;
    result.procedureLine = applied.procedureLine;
    result.origin = applied.origin;
    result.changes = applied.changes;
    result.codePageMismatch = applied.codePageMismatch;
    const BackupChoice backups{keepBackup, applied.replacesOthers || applied.replaceable};
    if (applied.state == ApplyState::Refused && applied.replaceable)
        result.keptIn = whereReplacedIsKept(snapshot, backups);
    if (applied.state != ApplyState::Changes)
        return result;
    if (replacement) {
        result.keptIn = replacement->commit(applied.bytes, backups);
        return result;
    }
    result.keptIn = whereReplacedIsKept(snapshot, backups);
    if (mode == ApplyMode::DryRun)
        result.diff =
            unifiedDiff(path, decoded(snapshot.bytes, choices.codePage), decoded(applied.bytes, choices.codePage));
    return result;
}
