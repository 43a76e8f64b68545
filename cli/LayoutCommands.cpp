#include "LayoutCommands.h"

#include "CodePageNoticeLine.h"
#include "ObjectRowsOutput.h"
#include "PlanFile.h"
#include "Usage.h"

#include "StartingPlan.h"
#include "Failure.h"
#include "ApplyToBytes.h"
#include "InferPlan.h"
#include "ItemReader.h"
#include "PreviewPicture.h"
#include "Procedure.h"
#include "ProcedureWithPlan.h"
#include "RunProcedure.h"
#include "SafeReplace.h"
#include "SiblingOverlaps.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace {

// An output file that is a file the command reads, by another spelling, a symbolic or a hard link, would lose it:
// refused before anything is written.
void requireNotRead(const QString& output, const QStringList& read, const QString& option) {
    struct stat written {};
    if (::stat(QFile::encodeName(output).constData(), &written) != 0)
        return;
    for (const QString& path : read) {
        struct stat readFile {};
        if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &readFile) == 0 &&
            readFile.st_dev == written.st_dev && readFile.st_ino == written.st_ino)
            throw Failure(Failure::InvalidArgument,
                          QCoreApplication::translate("fenwold-cli",
                                                      "%1 %2 は読み込むファイル %3 と同じファイルです。何も書き込ん"
                                                      "でいません")
                              .arg(option, output, path));
    }
}

// The form, its plan file and, for the picture, the .frx beside it that VB names after the form (in any case).
QStringList filesRead(const QString& form, const QString& plan) {
    QStringList read{form, plan};
    const QFileInfo info(form);
    const QString frx = info.completeBaseName() + QStringLiteral(".frx");
    for (const QString& entry : info.absoluteDir().entryList(QDir::Files))
        if (entry.compare(frx, Qt::CaseInsensitive) == 0)
            read.append(info.absoluteDir().filePath(entry));
    return read;
}

// --plan FILE wins; else the plan the form's procedure carries, else the inferred one.
StartingPlan planFor(const CliRequest& request, const FormLayout& layout, const CodeSection& section) {
    const QString& path = request.layout.planPath;
    if (path.isEmpty())
        return startingPlan(layout, section.procedure);
    StartingPlan start;
    start.plan = readPlanText(readPlanFile(path), layout, path);
    return start;
}

QString changeLines(const QStringList& changes, const QString& prefix) {
    QString text;
    for (const QString& change : changes)
        text += prefix + change + u'\n';
    return text;
}

QString placementsText(const FormLayout& layout, const std::vector<Placement>& placements) {
    QString text = QStringLiteral("LABEL\tLEFT\tTOP\tWIDTH\tHEIGHT\n");
    for (const Placement& p : placements)
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(codeName(layout, p.object))
                    .arg(p.left)
                    .arg(p.top)
                    .arg(p.width)
                    .arg(p.height);
    return text;
}

// One text grown in place, not a list of every object's text and then its join.
QString placementsJson(const FormLayout& layout, const std::vector<Placement>& placements) {
    QString text(u'[');
    for (const Placement& p : placements)
        text += (&p == placements.data() ? QString() : QStringLiteral(", ")) +
                QStringLiteral("{\"label\": %1, \"left\": %2, \"top\": %3, \"width\": %4, \"height\": %5}")
                    .arg(jsonString(codeName(layout, p.object)))
                    .arg(p.left)
                    .arg(p.top)
                    .arg(p.width)
                    .arg(p.height);
    text += QStringLiteral("]\n");
    return text;
}

// The procedure stops shrinking the controls at the least size, so that no size is negative: below it on an axis,
// the controls are placed along that axis as at the least size, and the notice names only the axes below it.
QString belowLeastSizeNotice(const ClientSize& client, const ClientSize& least) {
    const bool narrower = client.width < least.width, lower = client.height < least.height;
    if (narrower && lower)
        return QCoreApplication::translate("fenwold-cli",
                                           "fenwold-cli: %1 x %2 twip は、このレイアウトが縮む最小の大きさ %3 x %4 "
                                           "twip より小さいため、配置はその大きさのときと同じです\n")
            .arg(client.width)
            .arg(client.height)
            .arg(least.width)
            .arg(least.height);
    if (narrower)
        return QCoreApplication::translate("fenwold-cli",
                                           "fenwold-cli: 幅 %1 twip は、このレイアウトが縮む最小の幅 %2 twip より"
                                           "小さいため、横の配置はその幅のときと同じです\n")
            .arg(client.width)
            .arg(least.width);
    if (lower)
        return QCoreApplication::translate("fenwold-cli",
                                           "fenwold-cli: 高さ %1 twip は、このレイアウトが縮む最小の高さ %2 twip より"
                                           "小さいため、縦の配置はその高さのときと同じです\n")
            .arg(client.height)
            .arg(least.height);
    return {};
}

// Takes the procedure's text, which it frees once run: a form of many objects draws its picture without it.
CliResult preview(const CliRequest& request, const FormLayout& layout, const FormPaint& paint, const Plan& plan,
                  QString procedure) {
    const ClientSize client{request.layout.clientWidth, request.layout.clientHeight};
    const std::vector<Placement> placements = runProcedure(procedure, layout, client);
    QString().swap(procedure);
    if (!request.layout.pngPath.isEmpty()) {
        const QImage picture = previewPicture(layout, paint, placements, client);
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
            throw Failure(
                Failure::OutOfMemory,
                QCoreApplication::translate("fenwold-cli", "画像を作れませんでした: %1").arg(request.layout.pngPath));
        saveWholeFile(request.layout.pngPath, png);
    }
    const QString overlaps = overlappingSiblingsText(layout, plan);
    return {ExitSuccess, request.json ? placementsJson(layout, placements) : placementsText(layout, placements),
            belowLeastSizeNotice(client, minimumClient(layout, plan)) +
                (overlaps.isEmpty()
                     ? QString()
                     : QCoreApplication::translate(
                           "fenwold-cli",
                           "fenwold-cli: フォームが大きくなると、このプランでは次のコントロールが重なります: %1\n")
                           .arg(overlaps))};
}

} // namespace

CliResult runLayoutCommand(const CliRequest& request) {
    const QString& path = request.operands.first();
    // Finding the .frx lists the form's folder: only a command that writes a file needs it.
    if (!request.layout.outputPath.isEmpty() || !request.layout.pngPath.isEmpty()) {
        const QStringList read = filesRead(path, request.layout.planPath);
        if (!request.layout.outputPath.isEmpty())
            requireNotRead(request.layout.outputPath, read, QStringLiteral("--output"));
        if (!request.layout.pngPath.isEmpty())
            requireNotRead(request.layout.pngPath, read, QStringLiteral("--png"));
    }
    // One reading of the file serves the layout, the code section and the code page's check; what only the
    // picture needs is collected in the same pass, and only for --png.
    QByteArray bytes = readWholeFile(path);
    const QString fileName = QFileInfo(path).fileName();
    FormPaint paint;
    const FormLayout layout = request.layout.pngPath.isEmpty()
                                  ? readFormLayout(bytes, fileName, request.vbFileCodePage())
                                  : readFormLayout(bytes, fileName, request.vbFileCodePage(), paint);
    if (!request.layout.pngPath.isEmpty())
        readFrxEntries(paint, layout, path, request.vbFileCodePage());
    // A form whose code cannot be placed still gets its plan and procedure; without --plan, why its own plan was
    // not read is said.
    const CodeSection section = readableCodeSection(bytes, layout);
    const StartingPlan start = planFor(request, layout, section);
    QString codePageNotice = codePageNoticeLine(path, bytes, request.vbFileCodePage(), layout.descriptionEnd);
    if (request.layout.planPath.isEmpty() && !section.unreadable.isEmpty())
        codePageNotice += QStringLiteral("fenwold-cli: %1\n").arg(unreadablePlanNotice(section));
    QByteArray().swap(bytes);
    if (*request.command == CliCommand::Plan)
        return {ExitSuccess, changeLines(start.changes, QStringLiteral("' ")) + planText(layout, start.plan),
                codePageNotice};
    const QString notices = codePageNotice + changeLines(start.changes, QStringLiteral("fenwold-cli: "));
    QString procedure = procedureWithPlan(layout, start.plan);
    if (*request.command == CliCommand::Procedure) {
        if (request.layout.outputPath.isEmpty())
            return {ExitSuccess, procedure, notices};
        saveWholeFile(request.layout.outputPath, encodedProcedure(procedure, section));
        return {ExitSuccess, {}, notices};
    }
    CliResult result = preview(request, layout, paint, start.plan, std::move(procedure));
    for (const QString& notice : paint.notices)
        result.errors += QStringLiteral("fenwold-cli: %1\n").arg(notice);
    result.errors = notices + result.errors;
    return result;
}
