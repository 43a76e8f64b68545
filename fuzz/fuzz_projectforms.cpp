// libFuzzer target: any bytes as a project file, read beside a few forms and folders whose names
// differ in case, so that the resolver's directory matching runs too.
#include "FuzzChecks.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString projectPath;

void touch(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QDir root(FuzzFolder());
    root.mkpath(QStringLiteral("Forms/Sub"));
    root.mkpath(QStringLiteral("forms"));
    touch(root.filePath(QStringLiteral("Form1.frm")));
    touch(root.filePath(QStringLiteral("Forms/frmMain.FRM")));
    touch(root.filePath(QStringLiteral("Forms/Sub/Dialog.frm")));
    touch(root.filePath(QStringLiteral("forms/FRMMAIN.frm")));
    projectPath = root.filePath(QStringLiteral("Project1.vbp"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckProjectReading(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), projectPath);
    return 0;
}
