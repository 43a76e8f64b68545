#include "CliCommands.h"

#include "ApplyCommand.h"
#include "CodeForRules.h"
#include "CodePageNoticeLine.h"
#include "NotProject.h"
#include "CreateDatabase.h"
#include "DatabaseLocation.h"
#include "FailureInFlight.h"
#include "FormImport.h"
#include "ItemReader.h"
#include "LayoutCommands.h"
#include "ObjectLabel.h"
#include "ObjectRowsOutput.h"
#include "ProjectForms.h"
#include "StoredObjects.h"
#include "Usage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString lines(const QStringList& texts) {
    QString output;
    for (const QString& text : texts)
        output += text + QLatin1Char('\n');
    return output;
}

// The default database of an installed tool is made on first use, as the program makes it.
QString databasePath(const CliRequest& request) {
    return request.databasePath.isEmpty() ? DatabaseLocation::ofThisProgram().prepared() : request.databasePath;
}

QString formsNotice(const QString& projectPath, const QStringList& formPaths) {
    if (formPaths.isEmpty())
        return QCoreApplication::translate(
                   "fenwold-cli", "fenwold-cli: プロジェクト ファイル '%1' にはフォームの項目 (Form=) がありません\n")
            .arg(projectPath);
    QStringList missing;
    for (const QString& path : formPaths)
        if (!QFileInfo(path).isFile())
            missing.append(QStringLiteral("  ") + path);
    if (missing.isEmpty())
        return {};
    return QCoreApplication::translate("fenwold-cli", "fenwold-cli: 一覧のうち %n 個のフォーム ファイルがありません:\n",
                                       nullptr, int(missing.size())) +
           lines(missing);
}

// lstForms holds the full paths the file dialog gives; a path typed relative to the working directory
// becomes one. What a newcomer would wonder about (no forms, forms that are not there) goes to standard error.
CliResult forms(const CliRequest& request) {
    const QString projectPath = QDir::cleanPath(QFileInfo(request.operands.first()).absoluteFilePath());
    const AnsiCodePage codePage = request.vbFileCodePage();
    // Read once, for the list and the code page's check.
    const QByteArray bytes = readWholeFile(projectPath);
    const ProjectFormList list = ReadProjectFormList(bytes, projectPath, codePage);
    if (list.notProject)
        throw notProjectFailure(request.operands.first());
    return {ExitSuccess, lines(list.paths),
            codePageNoticeLine(projectPath, bytes, codePage) + formsNotice(projectPath, list.paths)};
}

// The labels are written only after the commit: a failed import lists nothing, as its rows are gone too.
CliResult importForm(const CliRequest& request) {
    const QString& path = request.operands.first();
    const QString database = databasePath(request);
    const AnsiCodePage codePage = request.vbFileCodePage();
    // Read once: the import reads its items from these bytes, and the code page's check looks at them.
    const QByteArray bytes = readWholeFile(path);
    QStringList labels;
    const ImportedForm imported = ImportFormFile(
        bytes, path, database, [&labels](const QString& label) { labels.append(label); }, codePage);
    // The reading tells at no cost when the form's text all fits its code page.
    return {ExitSuccess, lines(labels),
            imported.codePageInDoubt ? codePageNoticeLine(path, bytes, codePage, imported.descriptionEnd) : QString()};
}

CliResult objects(const CliRequest& request) {
    const std::vector<ObjectRow> rows = ReadObjectsInStoredOrder(databasePath(request));
    return {ExitSuccess, request.json ? rowsAsJson(rows) : rowsAsTabSeparated(rows), {}};
}

// A fresh dialog: empty variables and an empty Text1, then the load and one button click per rule. Text1's
// lines end in CR LF, and so does the last one here, as `help code` says.
CliResult code(const CliRequest& request) {
    Module1 selection;
    SplitObjectLabel(request.operands.first(), selection);
    return {ExitSuccess, codeForRules(databasePath(request), selection, request.rules) + QStringLiteral("\r\n"), {}};
}

CliResult initDb(const CliRequest& request) {
    QString path = request.operands.isEmpty() ? request.databasePath : request.operands.first();
    if (path.isEmpty()) {
        const DatabaseLocation location = DatabaseLocation::ofThisProgram();
        location.makeFolder();
        path = location.path();
    }
    CreateObjectDatabase(path);
    return {ExitSuccess, path + QLatin1Char('\n'), {}};
}

CliResult help(const CliRequest& request) {
    return {ExitSuccess, request.helpTopic ? commandUsage(*request.helpTopic) : generalUsage(), {}};
}

CliResult run(const CliRequest& request) {
    switch (*request.command) {
    case CliCommand::Forms:
        return forms(request);
    case CliCommand::Import:
        return importForm(request);
    case CliCommand::Objects:
        return objects(request);
    case CliCommand::Code:
        return code(request);
    case CliCommand::InitDb:
        return initDb(request);
    case CliCommand::Help:
        return help(request);
    case CliCommand::Version:
        return {ExitSuccess, versionText(), {}};
    case CliCommand::Plan:
    case CliCommand::Procedure:
    case CliCommand::Preview:
        return runLayoutCommand(request);
    case CliCommand::Apply:
        return runApplyCommand(request);
    }
    return help(request);
}

} // namespace

CliResult RunCliRequest(const CliRequest& request) {
    if (!request.usageError.isEmpty()) {
        const bool commandKnown = request.command && *request.command != CliCommand::Help;
        return {ExitBadUsage,
                {},
                QStringLiteral("fenwold-cli: %1\n\n").arg(request.usageError) +
                    (commandKnown ? commandUsage(*request.command) : generalUsage())};
    }
    try {
        return run(request);
    } catch (...) {
        return {ExitFailure, {}, failureInFlight().reportText() + QLatin1Char('\n')};
    }
}
