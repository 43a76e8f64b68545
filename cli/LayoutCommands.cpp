#include "LayoutCommands.h"

#include "ObjectRowsOutput.h"
#include "PlanFile.h"
#include "Usage.h"

#include "Failure.h"
#include "InferPlan.h"
#include "PreviewPicture.h"
#include "Procedure.h"
#include "RunProcedure.h"
#include "SiblingOverlaps.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace {

Plan planFor(const CliRequest& request, const FormLayout& layout) {
    const QString& path = request.layout.planPath;
    if (path.isEmpty())
        return inferPlan(layout);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(file.exists() ? Failure::PermissionDenied : Failure::FileNotFound,
                      QCoreApplication::translate("fenwold-cli", "プラン ファイルを開けません: %1").arg(path));
    return readPlanText(QString::fromUtf8(file.readAll()), layout);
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

CliResult preview(const CliRequest& request, const FormLayout& layout, const Plan& plan, const QString& procedure) {
    const ClientSize client{request.layout.clientWidth, request.layout.clientHeight};
    const std::vector<Placement> placements = runProcedure(procedure, layout, client);
    if (!request.layout.pngPath.isEmpty()) {
        const QImage picture = previewPicture(layout, designPlacements(layout), placements, client);
        if (!picture.save(request.layout.pngPath, "PNG"))
            throw Failure(Failure::DeviceIO,
                          QCoreApplication::translate("fenwold-cli", "画像を書き込めませんでした: %1")
                              .arg(request.layout.pngPath));
    }
    const QString overlaps = overlappingSiblingsText(layout, plan);
    return {ExitSuccess, request.json ? placementsJson(layout, placements) : placementsText(layout, placements),
            overlaps.isEmpty()
                ? QString()
                : QCoreApplication::translate(
                      "fenwold-cli",
                      "fenwold-cli: フォームが大きくなると、このプランでは次のコントロールが重なります: %1\n")
                      .arg(overlaps)};
}

} // namespace

CliResult runLayoutCommand(const CliRequest& request) {
    const FormLayout layout = readFormLayout(request.operands.first(), request.vbFileCodePage());
    if (*request.command == CliCommand::Plan)
        return {ExitSuccess, planText(layout, inferPlan(layout)), {}};
    try {
        const Plan plan = planFor(request, layout);
        const QString procedure = writeProcedure(layout, plan);
        if (*request.command == CliCommand::Procedure)
            return {ExitSuccess, procedure, {}};
        return preview(request, layout, plan, procedure);
    } catch (const PlanFileError& error) {
        return {ExitBadUsage,
                {},
                QStringLiteral("fenwold-cli: %1\n\n").arg(error.message) + commandUsage(*request.command)};
    }
}
