#include "CodePageNoticeLine.h"

#include "CodePageCheck.h"

#include <QCoreApplication>
#include <QFileInfo>

QString codePageNoticeLine(const QString& path, const AnsiCodePage& codePage) {
    const std::optional<CodePageMismatch> mismatch = checkCodePageOfFile(path, codePage);
    if (!mismatch)
        return {};
    return QStringLiteral("fenwold-cli: ") + codePageNotice(QFileInfo(path).fileName(), *mismatch) +
           QCoreApplication::translate("fenwold-cli",
                                       "。--encoding NAME で文字コードを指定して、もう一度実行してください") +
           u'\n';
}
