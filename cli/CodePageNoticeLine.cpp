#include "CodePageNoticeLine.h"

#include "CodePageCheck.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString noticeLine(const QString& path, const std::optional<CodePageMismatch>& mismatch) {
    if (!mismatch)
        return {};
    return QStringLiteral("fenwold-cli: ") + codePageNotice(QFileInfo(path).fileName(), *mismatch) +
           QCoreApplication::translate("fenwold-cli",
                                       "。--encoding NAME で文字コードを指定して、もう一度実行してください") +
           u'\n';
}

} // namespace

QString codePageNoticeLine(const QString& path, const AnsiCodePage& codePage) {
    return noticeLine(path, checkCodePageOfFile(path, codePage));
}

QString codePageNoticeLine(const QString& path, QByteArrayView bytes, const AnsiCodePage& codePage,
                           qsizetype descriptionEnd) {
    return noticeLine(path, checkCodePage(bytes, codePage, descriptionEnd));
}

QString codePageNoticeLine(const QString& path, const std::optional<CodePageMismatch>& mismatch) {
    return noticeLine(path, mismatch);
}

QString codePageNoticeLine(const QString& path, const AnsiCodePage& codePage, qsizetype descriptionEnd) {
    return noticeLine(path, checkCodePageOfFile(path, codePage, descriptionEnd));
}
