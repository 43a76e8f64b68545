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

AppliedFile applyFormFile(const QString& path, const ApplyChoices& choices, ApplyMode mode, bool keepBackup) {
    FileSnapshot snapshot = readFileSnapshot(path);
    AppliedBytes applied = applyToBytes(snapshot.bytes, QFileInfo(path).fileName(), choices);
    // Only a write takes the lock, and only when there is something to write: a check works in a folder it may not
    // write, and a form that is current is no writer's business. Under the lock the file is read again.
    std::optional<FileReplacement> replacement;
    if (mode == ApplyMode::Write && applied.outcome.state == ApplyState::Changes) {
        replacement.emplace(path);
        if (replacement->snapshot().bytes != snapshot.bytes)
            applied = applyToBytes(replacement->snapshot().bytes, QFileInfo(path).fileName(), choices);
        snapshot = replacement->snapshot();
    }
    AppliedFile result{applied.outcome, {}, {}};
    const ApplyOutcome& outcome = result.outcome;
    const BackupChoice backups{keepBackup, outcome.replacesOthers() || outcome.replaceable};
    if (outcome.state == ApplyState::Refused && outcome.replaceable)
        result.keptIn = whereReplacedIsKept(snapshot, backups);
    if (outcome.state != ApplyState::Changes) {
        if (mode == ApplyMode::Write && outcome.state == ApplyState::Current)
            removeAbandonedReplacement(path);
        return result;
    }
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
