#include "ApplyFixtures.h"

#include "FormObjects.h"
#include "ItemReader.h"

#include <QRegularExpression>
#include <QStringEncoder>

std::vector<ObjectRow> importedRows(const QByteArray& bytes) {
    ItemReader reader(bytes, QStringLiteral("Form1.frm"));
    std::vector<ObjectRow> rows;
    ReadFormObjects(reader, [&rows](const ObjectRow& row) { rows.push_back(row); });
    return rows;
}

QByteArray formBytes(const QStringList& lines, const QByteArray& lineEnd, bool finalLineEnd) {
    QStringEncoder encoder("windows-31j");
    const QString end = QString::fromLatin1(lineEnd);
    return encoder.encode(lines.join(end) + (finalLineEnd ? end : QString()));
}

qsizetype procedureCount(const QString& text, const QString& name) {
    const QRegularExpression sub(QStringLiteral("^\\s*(?:(?:Public|Private|Friend)\\s+)?(?:Static\\s+)?Sub\\s+") +
                                     name + QStringLiteral("\\s*\\("),
                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    qsizetype count = 0;
    for (auto it = sub.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}
