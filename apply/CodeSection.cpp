#include "CodeSection.h"

#include "Failure.h"
#include "ItemReader.h"
#include "ItemRules.h"
#include "PropertyBlocks.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

// The line (from 1) of the item where the import stops: the first Attribute item once the header has its Begin
// and its four client values. 0 when there is none.
int64_t attributeLine(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage) {
    ItemReader reader(bytes, displayName, codePage);
    PropertyBlocks blocks;
    std::array<bool, 4> client{};
    const std::array<QStringView, 4> clientKeywords{u"ClientHeight", u"ClientLeft", u"ClientTop", u"ClientWidth"};
    bool begun = false;
    bool header = true;
    while (!reader.AtEnd()) {
        const QString item = reader.ReadItem();
        if (!header) {
            if (isAttributeItem(item))
                return reader.itemLine();
            continue;
        }
        if (blocks.take(item))
            continue;
        if (isBeginItem(item)) {
            begun = begun || !BeginRule(item).name.isEmpty();
        } else {
            const QStringView keyword = itemKeyword(item);
            for (size_t i = 0; i < clientKeywords.size(); ++i)
                client[i] = client[i] || keyword == clientKeywords[i];
        }
        header = !(begun && client[0] && client[1] && client[2] && client[3]);
    }
    return 0;
}

[[noreturn]] void invalidFormat(const QString& what) {
    throw Failure(Failure::InvalidFileFormat,
                  QCoreApplication::translate("fenwold-apply", "ファイル形式が不正です: %1").arg(what));
}

} // namespace

std::vector<qsizetype> lineEndsFrom(const QByteArray& bytes, qsizetype from) {
    std::vector<qsizetype> ends;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    for (qsizetype i = from; i < size; ++i) {
        if (data[i] == '\n') {
            ends.push_back(i + 1);
        } else if (data[i] == '\r') {
            if (i + 1 < size && data[i + 1] == '\n')
                ++i;
            ends.push_back(i + 1);
        }
    }
    if (ends.empty() ? size > from : ends.back() < size)
        ends.push_back(size);
    return ends;
}

CodeSection findCodeSection(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage,
                            const QString& procedureName) {
    CodeSection section;
    section.lineEnd = bytes.contains("\r\n") || !bytes.contains('\n') ? QByteArray("\r\n") : QByteArray("\n");
    section.codePage = bytes.startsWith(Utf8Mark) ? QByteArray("UTF-8") : codePage.name();
    const int64_t firstAttribute = attributeLine(bytes, displayName, codePage);
    if (firstAttribute == 0)
        invalidFormat(QCoreApplication::translate("fenwold-apply",
                                                  "%1 に Attribute の行がありません (VB はどのフォームにも "
                                                  "Attribute VB_Name を書きます)")
                          .arg(displayName));
    const std::vector<qsizetype> ends = lineEndsFrom(bytes, 0);
    QStringDecoder decoder(section.codePage.constData());
    const auto lineText = [&](size_t index) {
        const qsizetype begin = index == 0 ? 0 : ends[index - 1];
        QByteArrayView line(bytes.constData() + begin, ends[index] - begin);
        while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r'))
            line.chop(1);
        return QString(decoder.decode(line));
    };
    // The Attribute lines that follow the first one belong to the description too.
    size_t line = size_t(firstAttribute);
    while (line < ends.size() && lineText(line).trimmed().startsWith(QLatin1String("Attribute")))
        ++line;
    section.begin = line == 0 ? 0 : ends[line - 1];

    static const QRegularExpression endSub(QStringLiteral("^\\s*End\\s+Sub\\s*(?:'.*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression sub(QStringLiteral("^\\s*(?:(?:Public|Private|Friend)\\s+)?(?:Static\\s+)?Sub\\s+") +
                                     QRegularExpression::escape(procedureName) +
                                     QStringLiteral("\\s*\\(\\s*\\)\\s*(?:'.*)?$"),
                                 QRegularExpression::CaseInsensitiveOption);
    for (; line < ends.size(); ++line) {
        const QString text = lineText(line);
        if (!sub.match(text).hasMatch())
            continue;
        ResizeProcedureSpan span;
        span.begin = line == 0 ? 0 : ends[line - 1];
        span.line = int64_t(line) + 1;
        span.lines.append(text);
        for (size_t next = line + 1; next < ends.size(); ++next) {
            span.lines.append(lineText(next));
            if (endSub.match(span.lines.back()).hasMatch()) {
                span.end = ends[next];
                section.procedure = std::move(span);
                return section;
            }
        }
        invalidFormat(QCoreApplication::translate("fenwold-apply", "%1 の %2 行目の %3 に End Sub がありません")
                          .arg(displayName)
                          .arg(span.line)
                          .arg(procedureName));
    }
    return section;
}
