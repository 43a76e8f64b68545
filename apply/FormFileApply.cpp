#include "FormFileApply.h"

#include "SafeReplace.h"
#include "UnifiedDiff.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

QString decoded(const QByteArray& bytes, const AnsiCodePage& codePage) {
    QStringDecoder decoder(bytes.startsWith("\xEF\xBB\xBF") ? "UTF-8" : codePage.name().constData());
    return decoder.decode(bytes);
}

} // namespace

FormFileResult applyFormFile(const QString& path, const ApplyChoices& choices, ApplyMode mode, bool keepBackup) {
    const FileSnapshot snapshot = readFileSnapshot(path);
    const AppliedForm applied = applyToBytes(snapshot.bytes, QFileInfo(path).fileName(), choices);
    FormFileResult result{applied.state, applied.refusal, applied.changes, {}};
    if (applied.state != ApplyState::Changes)
        return result;
    if (mode == ApplyMode::DryRun)
        result.diff =
            unifiedDiff(path, decoded(snapshot.bytes, choices.codePage), decoded(applied.bytes, choices.codePage));
    else if (mode == ApplyMode::Write)
        replaceFile(snapshot, applied.bytes, keepBackup);
    return result;
}
