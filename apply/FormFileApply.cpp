#include "FormFileApply.h"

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
    // Only a write takes the lock: a check works in a folder it may not write.
    std::optional<FileReplacement> replacement;
    if (mode == ApplyMode::Write)
        replacement.emplace(path);
    const FileSnapshot snapshot = replacement ? replacement->snapshot() : readFileSnapshot(path);
    const AppliedForm applied = applyToBytes(snapshot.bytes, QFileInfo(path).fileName(), choices);
    FormFileResult result;
    result.state = applied.state;
    result.refusal = applied.refusal;
    result.replaceable = applied.replaceable;
    result.procedureLine = applied.procedureLine;
    result.origin = applied.origin;
    result.changes = applied.changes;
    const BackupChoice backups{keepBackup, applied.replacesOthers || applied.replaceable};
    if (applied.state == ApplyState::Refused && applied.replaceable)
        result.keptIn = whereReplacedIsKept(snapshot, backups);
    if (applied.state != ApplyState::Changes)
        return result;
    if (mode == ApplyMode::Write) {
        result.keptIn = replacement->commit(applied.bytes, backups);
        return result;
    }
    result.keptIn = whereReplacedIsKept(snapshot, backups);
    if (mode == ApplyMode::DryRun)
        result.diff =
            unifiedDiff(path, decoded(snapshot.bytes, choices.codePage), decoded(applied.bytes, choices.codePage));
    return result;
}
