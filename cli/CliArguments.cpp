#include "CliArguments.h"

#include "ResizeRule.h"
#include "Usage.h"

#include <QCoreApplication>

namespace {

bool isHelpOption(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool isOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

CliRequest helpRequest(std::optional<CliCommand> topic) {
    CliRequest request;
    request.command = CliCommand::Help;
    request.helpTopic = topic;
    return request;
}

CliRequest usageError(CliRequest request, const QString& error) {
    request.usageError = error;
    return request;
}

// An option that takes a value, as "--name VALUE" or "--name=VALUE", at arguments[next].
struct ValuedOption {
    QLatin1String name;
    bool matched = false;
    // Not set when the value is missing: the option was the last argument.
    std::optional<QString> value;
    // How many arguments it took.
    qsizetype taken = 0;
};

ValuedOption valuedOption(const QStringList& arguments, qsizetype next, QLatin1String name) {
    const QString& argument = arguments[next];
    ValuedOption option;
    option.name = name;
    if (argument == name) {
        option.matched = true;
        option.taken = 2;
        if (next + 1 < arguments.size())
            option.value = arguments[next + 1];
    } else if (argument.startsWith(name + QLatin1Char('='))) {
        option.matched = true;
        option.taken = 1;
        option.value = argument.sliced(name.size() + 1);
    }
    return option;
}

// The option of plan, procedure or preview at arguments[next], if it is one the command takes.
ValuedOption layoutOption(CliCommand command, const QStringList& arguments, qsizetype next) {
    for (const QLatin1String name : layoutValuedOptions(command))
        if (ValuedOption option = valuedOption(arguments, next, name); option.matched)
            return option;
    return {};
}

// Sets the code page of --encoding; the usage error when the name is missing or unknown.
QString takeEncoding(CliRequest& request, const std::optional<QString>& name) {
    if (!name)
        return QCoreApplication::translate("fenwold-cli", "--encoding には文字コードの名前が要ります (例: %1)")
            .arg(encodingExamples());
    request.codePage = AnsiCodePage::named(*name);
    if (!request.codePage)
        return QCoreApplication::translate("fenwold-cli", "不明な文字コードです: %1 (例: %2)")
            .arg(*name, encodingExamples());
    return {};
}

// The command's operands and options as given; checks what each command takes.
CliRequest commandRequest(CliRequest request, const QStringList& arguments) {
    bool operandsOnly = false;
    for (qsizetype next = 0; next < arguments.size(); ++next) {
        const QString& argument = arguments[next];
        if (operandsOnly || !isOption(argument)) {
            request.operands.append(argument);
        } else if (argument == QLatin1String("--")) {
            operandsOnly = true;
        } else if (isHelpOption(argument)) {
            return helpRequest(request.command);
        } else if ((request.command == CliCommand::Objects || request.command == CliCommand::Preview) &&
                   argument == QLatin1String("--json")) {
            request.json = true;
        } else if (setApplyFlag(request.layout, *request.command, argument)) {
            // Taken: apply's flags have no value.
        } else if (const ValuedOption layout = layoutOption(*request.command, arguments, next); layout.matched) {
            if (const QString error = setLayoutOption(request.layout, layout.name, layout.value.value_or(QString()));
                !error.isEmpty())
                return usageError(request, error);
            next += layout.taken - 1;
        } else if (const ValuedOption encoding = valuedOption(arguments, next, QLatin1String("--encoding"));
                   encoding.matched) {
            if (const QString error = takeEncoding(request, encoding.value); !error.isEmpty())
                return usageError(request, error);
            next += encoding.taken - 1;
        } else if (argument == QLatin1String("--db") || argument.startsWith(QLatin1String("--db="))) {
            return usageError(request,
                              QCoreApplication::translate("fenwold-cli", "--db はコマンドの前に指定してください"));
        } else {
            return usageError(request,
                              QCoreApplication::translate("fenwold-cli", "不明なオプションです: %1").arg(argument));
        }
    }
    if (request.codePage && !readsVbFiles(*request.command))
        return usageError(request, QCoreApplication::translate(
                                       "fenwold-cli", "--encoding は VB のファイルを読むコマンドにだけ指定できます"));

    const qsizetype count = request.operands.size();
    switch (*request.command) {
    case CliCommand::Forms:
    case CliCommand::Import:
        if (count != 1)
            return usageError(request, QCoreApplication::translate("fenwold-cli", "ファイルを 1 つ指定してください"));
        break;
    case CliCommand::Objects:
        if (count != 0)
            return usageError(
                request,
                QCoreApplication::translate("fenwold-cli", "引数は要りません: %1").arg(request.operands.first()));
        break;
    case CliCommand::InitDb:
        if (count > 1)
            return usageError(request, QCoreApplication::translate("fenwold-cli", "パスは 1 つだけ指定できます"));
        break;
    case CliCommand::Code:
        if (count < 2)
            return usageError(request,
                              QCoreApplication::translate("fenwold-cli", "ラベルと、RULE を 1 つ以上指定してください"));
        for (const QString& word : request.operands.sliced(1)) {
            const std::optional<ResizeRule> rule = ruleNamed(word);
            if (!rule)
                return usageError(request,
                                  QCoreApplication::translate("fenwold-cli", "不明な RULE です: %1").arg(word));
            request.rules.push_back(*rule);
        }
        request.operands = request.operands.first(1);
        break;
    case CliCommand::Plan:
    case CliCommand::Procedure:
    case CliCommand::Preview:
    case CliCommand::Apply:
        if (const QString error = checkLayoutRequest(*request.command, request.operands, request.layout);
            !error.isEmpty())
            return usageError(request, error);
        break;
    case CliCommand::Help:
        if (count > 1)
            return usageError(request, QCoreApplication::translate("fenwold-cli", "コマンドは 1 つだけ指定できます"));
        if (count == 0)
            return helpRequest(std::nullopt);
        if (const std::optional<CliCommand> topic = commandNamed(request.operands.first()))
            return helpRequest(topic);
        return usageError(
            request,
            QCoreApplication::translate("fenwold-cli", "不明なコマンドです: %1").arg(request.operands.first()));
    case CliCommand::Version:
        break;
    }
    return request;
}

} // namespace

CliRequest ParseCliArguments(const QStringList& arguments) {
    CliRequest request;
    qsizetype next = 0;
    while (next < arguments.size() && isOption(arguments[next])) {
        const QString& option = arguments[next];
        if (isHelpOption(option))
            return helpRequest(std::nullopt);
        if (option == QLatin1String("--version")) {
            request.command = CliCommand::Version;
            return request;
        }
        if (const ValuedOption db = valuedOption(arguments, next, QLatin1String("--db")); db.matched) {
            if (!db.value)
                return usageError(request, QCoreApplication::translate(
                                               "fenwold-cli", "--db にはデータベース ファイルのパスが要ります"));
            if (db.value->isEmpty())
                return usageError(request, QCoreApplication::translate("fenwold-cli", "--db のパスが空です"));
            request.databasePath = *db.value;
            next += db.taken;
        } else if (const ValuedOption encoding = valuedOption(arguments, next, QLatin1String("--encoding"));
                   encoding.matched) {
            if (const QString error = takeEncoding(request, encoding.value); !error.isEmpty())
                return usageError(request, error);
            next += encoding.taken;
        } else {
            return usageError(request,
                              QCoreApplication::translate("fenwold-cli", "不明なオプションです: %1").arg(option));
        }
    }
    if (next == arguments.size())
        return usageError(request, QCoreApplication::translate("fenwold-cli", "コマンドを指定してください"));

    const std::optional<CliCommand> command = commandNamed(arguments[next]);
    if (!command)
        return usageError(request,
                          QCoreApplication::translate("fenwold-cli", "不明なコマンドです: %1").arg(arguments[next]));
    request.command = *command;
    return commandRequest(std::move(request), arguments.sliced(next + 1));
}
