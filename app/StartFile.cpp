#include "StartFile.h"

#include "Failure.h"

std::optional<StartFile> startFileOf(const QStringList& arguments) {
    StartFile start;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--encoding" || argument.startsWith(u"--encoding=")) {
            const QString name = argument == u"--encoding" ? arguments.value(++i) : argument.mid(11);
            const std::optional<AnsiCodePage> codePage = AnsiCodePage::named(name);
            if (!codePage)
                throw Failure(Failure::InvalidArgument, QStringLiteral("知らない文字コードです: %1").arg(name));
            start.codePage = *codePage;
        } else if (start.path.isEmpty() && argument != u"--") {
            start.path = argument;
        }
    }
    if (start.path.isEmpty())
        return std::nullopt;
    start.isProject = start.path.endsWith(QStringLiteral(".vbp"), Qt::CaseInsensitive);
    return start;
}
