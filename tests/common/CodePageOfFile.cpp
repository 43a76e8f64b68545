/*
 * Tells whether a file's bytes fit a code page; for a form it first reads the items to learn where
 * the description ends, and checks no further.
 */
#include "CodePageOfFile.h"

#include "FormFileReader.h"
#include "ItemReader.h"

#include <QFile>

std::optional<CodePageMismatch> checkFormCodePage(const QByteArray& bytes, const AnsiCodePage& codePage) {
    ItemReader items(bytes, QStringLiteral("F.frm"), codePage);
    FormFileReader reader(items);
    // Reads to the end for the place alone, which is asked for only once next() has nothing more.
    while (reader.next())
        ;
    const FormFilePlace& end = reader.descriptionEnd();
    return checkCodePage(bytes, codePage, end.begin, end.line);
}

std::optional<CodePageMismatch> checkCodePageOfFile(const QString& path, const AnsiCodePage& codePage) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (path.endsWith(QLatin1String(".vbp"), Qt::CaseInsensitive))
        return checkCodePage(bytes, codePage);
    return checkFormCodePage(bytes, codePage);
}
