#include "CodePageNoticeLine.h"

#include <QCoreApplication>
#include <QFileInfo>

QString codePageNoticeLine(const QString& path, const std::optional<CodePageMismatch>& mismatch) {
    if (!mismatch)
        return {};
    return QStringLiteral("fenwold-cli: ") + codePageNotice(QFileInfo(path).fileName(), *mismatch) +
           QCoreApplication::translate("fenwold-cli",
                                       "。--encoding NAME で文字コードを指定して、もう一度実行してください") +
           u'\n';
}

QString codePageNoticeLine(const QString& path, QByteArrayView bytes, const AnsiCodePage& codePage) {
    return codePageNoticeLine(path, checkCodePage(bytes, codePage));
}

QString codePageNoticeLine(const QString& path, QByteArrayView bytes, const AnsiCodePage& codePage,
                           const FormFilePlace& descriptionEnd) {
    return codePageNoticeLine(path, checkCodePage(bytes, codePage, descriptionEnd.begin, descriptionEnd.line));
}
