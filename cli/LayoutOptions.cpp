#include "LayoutOptions.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>
#include <utility>

namespace {

const QLatin1String PlanOption("--plan");
const QLatin1String SizeOption("--size");
const QLatin1String PngOption("--png");
const QLatin1String OutputOption("--output");

// How a --size value is wrong, if it is.
enum class SizeProblem { None, NotASize, TooLarge };

// "6000x4500" into twips, each from 0 to 2147483647.
SizeProblem parseSize(const QString& text, LayoutOptions& options) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)[xX]([0-9]+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return SizeProblem::NotASize;
    bool widthFits = false;
    bool heightFits = false;
    options.clientWidth = match.capturedView(1).toInt(&widthFits);
    options.clientHeight = match.capturedView(2).toInt(&heightFits);
    return widthFits && heightFits ? SizeProblem::None : SizeProblem::TooLarge;
}

} // namespace

std::vector<QLatin1String> layoutValuedOptions(CliCommand command) {
    switch (command) {
    case CliCommand::Procedure:
        return {PlanOption, OutputOption};
    case CliCommand::Apply:
        return {PlanOption};
    case CliCommand::Preview:
        return {PlanOption, SizeOption, PngOption};
    default:
        return {};
    }
}

bool setApplyFlag(LayoutOptions& options, CliCommand command, const QString& argument) {
    if (command != CliCommand::Apply)
        return false;
    for (auto [name, flag] :
         {std::pair{"--replace", &LayoutOptions::replace}, std::pair{"--no-backup", &LayoutOptions::noBackup},
          std::pair{"--dry-run", &LayoutOptions::dryRun}, std::pair{"--check", &LayoutOptions::check}})
        if (argument == QLatin1String(name)) {
            options.*flag = true;
            return true;
        }
    return false;
}

QString setLayoutOption(LayoutOptions& options, QLatin1String name, const QString& value) {
    if (value.isEmpty())
        return QCoreApplication::translate("fenwold-cli", "%1 には値が要ります").arg(name);
    if (name == PlanOption)
        options.planPath = value;
    else if (name == PngOption)
        options.pngPath = value;
    else if (name == OutputOption)
        options.outputPath = value;
    else
        switch (parseSize(value, options)) {
        case SizeProblem::None:
            break;
        case SizeProblem::NotASize:
            return QCoreApplication::translate("fenwold-cli",
                                               "--size は 幅x高さ (twip、例: 6000x4500) で指定してください: %1")
                .arg(value);
        case SizeProblem::TooLarge:
            return QCoreApplication::translate(
                       "fenwold-cli", "--size の値が大きすぎます: %1 (幅と高さはそれぞれ 2147483647 twip まで)")
                .arg(value);
        }
    return {};
}

QString checkLayoutRequest(CliCommand command, const QStringList& operands, const LayoutOptions& options) {
    if (command == CliCommand::Apply) {
        if (operands.size() != 1)
            return QCoreApplication::translate("fenwold-cli",
                                               "フォーム ファイルかプロジェクト ファイルを 1 つ指定してください");
        if (options.dryRun && options.check)
            return QCoreApplication::translate("fenwold-cli", "--dry-run と --check は一緒に指定できません");
        if (!options.planPath.isEmpty() && operands.first().endsWith(QLatin1String(".vbp"), Qt::CaseInsensitive))
            return QCoreApplication::translate("fenwold-cli", "--plan はフォーム ファイル 1 つにだけ指定できます");
        return {};
    }
    if (operands.size() != 1)
        return QCoreApplication::translate("fenwold-cli", "フォーム ファイルを 1 つ指定してください");
    if (command == CliCommand::Preview && options.clientWidth < 0)
        return QCoreApplication::translate("fenwold-cli", "--size を指定してください");
    return {};
}

bool asksForPicture(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--png") == 0 || std::strncmp(argv[i], "--png=", 6) == 0)
            return true;
    return false;
}
