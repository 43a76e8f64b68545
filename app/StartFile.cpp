#include "StartFile.h"

#include "CodePageCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString withExamples(const char* source, const QString& name = QString()) {
    const QString examples = commonCodePageNames().join(QStringLiteral(", "));
    return name.isNull() ? programText(source).arg(examples) : programText(source).arg(name, examples);
}

} // namespace

QString programText(const char* source) {
    static const QTranslator* const translator = [] {
        static QTranslator english;
        return QLocale::system().language() != QLocale::Japanese && english.load(QStringLiteral(":/i18n/fenwold_en.qm"))
                   ? &english
                   : nullptr;
    }();
    const QString translated = translator ? translator->translate("fenwold", source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

ProgramArguments parseProgramArguments(const QStringList& arguments, bool qtOptionsLeft) {
    ProgramArguments parsed;
    const auto fault = [&parsed](const QString& text) {
        if (parsed.usageError.isEmpty())
            parsed.usageError = text;
    };
    bool operandsOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (operandsOnly || !argument.startsWith(u'-') || argument == u"-") {
            if (parsed.file.isEmpty())
                parsed.file = argument;
            else if (!qtOptionsLeft)
                fault(programText(QT_TRANSLATE_NOOP("fenwold", "ファイルは 1 つだけ指定できます: %1")).arg(argument));
        } else if (argument == u"--") {
            operandsOnly = true;
        } else if (argument == u"--help" || argument == u"-h") {
            parsed.help = true;
        } else if (argument == u"--version") {
            parsed.version = true;
        } else if (argument == u"--encoding" || argument.startsWith(u"--encoding=")) {
            const bool separate = argument == u"--encoding";
            if (separate && i + 1 == arguments.size()) {
                fault(withExamples(QT_TRANSLATE_NOOP("fenwold", "--encoding には文字コードの名前が要ります (例: %1)")));
                continue;
            }
            const QString name = separate ? arguments[++i] : argument.sliced(11);
            if (const std::optional<AnsiCodePage> codePage = AnsiCodePage::named(name))
                parsed.codePage = *codePage;
            else
                fault(withExamples(QT_TRANSLATE_NOOP("fenwold", "不明な文字コードです: %1 (例: %2)"), name));
        } else if (!qtOptionsLeft) {
            fault(programText(QT_TRANSLATE_NOOP("fenwold", "不明なオプションです: %1")).arg(argument));
        }
    }
    return parsed;
}

std::optional<StartFile> startFileOf(const ProgramArguments& arguments) {
    if (arguments.file.isEmpty())
        return std::nullopt;
    StartFile start;
    start.path = QDir::cleanPath(QFileInfo(arguments.file).absoluteFilePath());
    start.codePage = arguments.codePage;
    start.isProject = start.path.endsWith(QStringLiteral(".vbp"), Qt::CaseInsensitive);
    return start;
}
