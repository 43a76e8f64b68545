#include "CodeSection.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

bool isBlankByte(char c) {
    return c == ' ' || c == '\t';
}

bool startsWith(QByteArrayView bytes, const char* prefix) {
    return bytes.startsWith(QByteArrayView(prefix));
}

// What the import's header reads before the body starts: the form's Begin and its four client values.
class HeaderProgress {
public:
    // Takes one item (its bytes, from its first character); true once the header is complete.
    bool take(QByteArrayView item) {
        const bool inBlock = m_blockDepth > 0;
        if (startsWith(item, "BeginProperty")) {
            ++m_blockDepth;
            return false;
        }
        if (startsWith(item, "EndProperty")) {
            m_blockDepth = std::max<int64_t>(0, m_blockDepth - 1);
            return false;
        }
        if (inBlock)
            return false;
        // The import checked the Begin item's names already: a form that imports has them.
        m_begun = m_begun || startsWith(item, "Begin ");
        const qsizetype equals = item.indexOf('=');
        if (equals >= 0) {
            QByteArrayView keyword = item.first(equals);
            while (!keyword.isEmpty() && keyword.front() == ' ')
                keyword = keyword.sliced(1);
            while (!keyword.isEmpty() && keyword.back() == ' ')
                keyword.chop(1);
            for (size_t i = 0; i < std::size(ClientKeywords); ++i)
                m_client[i] = m_client[i] || keyword == QByteArrayView(ClientKeywords[i]);
        }
        return m_begun && std::all_of(m_client.begin(), m_client.end(), [](bool read) { return read; });
    }

private:
    static constexpr const char* ClientKeywords[] = {"ClientHeight", "ClientLeft", "ClientTop", "ClientWidth"};
    std::array<bool, 4> m_client{};
    bool m_begun = false;
    int64_t m_blockDepth = 0;
};

// Where the import stops: the first Attribute item once the header is complete.
struct ItemPlace {
    // The offset of its first byte and of its line's first byte, -1 for none; its line, from 1.
    qsizetype offset = -1;
    qsizetype lineStart = 0;
    int64_t line = 1;
};

// The place of the item where the import stops. Items are split as ItemReader splits them. Its delimiters are ASCII,
// and no byte of a character of VB's code pages or of UTF-8 past the first is ASCII, so the bytes need no decoding.
ItemPlace attributeItem(const QByteArray& bytes) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype pos = bytes.startsWith(Utf8Mark) ? Utf8Mark.size() : 0;
    HeaderProgress header;
    bool inHeader = true;
    ItemPlace place;
    const auto lineEnd = [&] {
        if (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n')
            ++pos;
        ++pos;
        ++place.line;
        place.lineStart = pos;
    };
    while (pos < size) {
        while (pos < size && isBlankByte(data[pos]))
            ++pos;
        const bool quoted = pos < size && data[pos] == '"';
        if (quoted)
            ++pos;
        const qsizetype begin = pos;
        const ItemPlace at{begin, place.lineStart, place.line};
        qsizetype end = size;
        bool inStretch = false;
        for (; pos < size; ++pos) {
            const char c = data[pos];
            if (c == '\r' || c == '\n') {
                end = pos;
                lineEnd();
                break;
            }
            if (c == ',' && !quoted && !inStretch) {
                end = pos++;
                break;
            }
            if (c != '"')
                continue;
            if (!quoted) {
                inStretch = !inStretch;
                continue;
            }
            // After the closing quote, whatever stands before the next delimiter is not part of the item.
            end = pos++;
            while (pos < size && data[pos] != ',' && data[pos] != '\r' && data[pos] != '\n')
                ++pos;
            if (pos < size && data[pos] == ',')
                ++pos;
            else if (pos < size)
                lineEnd();
            break;
        }
        const QByteArrayView item(data + begin, end - begin);
        if (inHeader)
            inHeader = !header.take(item);
        else if (startsWith(item, "Attribute"))
            return at;
    }
    return {};
}

[[noreturn]] void invalidFormat(const QString& what) {
    throw Failure(Failure::InvalidFileFormat,
                  QCoreApplication::translate("fenwold-apply", "ファイル形式が不正です: %1").arg(what));
}

// Lines are matched as Latin-1: every character that the patterns name is ASCII.
QString latin1Line(const QByteArray& bytes, qsizetype begin, qsizetype end) {
    while (end > begin && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r'))
        --end;
    return QString::fromLatin1(bytes.constData() + begin, end - begin);
}

// Whether the line, after its blanks, can begin a Sub declaration: a cheap test before the patterns.
bool mayDeclare(const QByteArray& bytes, qsizetype begin, qsizetype end) {
    while (begin < end && isBlankByte(bytes[begin]))
        ++begin;
    if (begin == end)
        return false;
    const char c = char(bytes[begin] | 0x20);
    return c == 'p' || c == 'f' || c == 's';
}

// Any declaration of a Sub, however spelled, with its name: what VB would count against a second one.
const QRegularExpression& declarationPattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(?!rem\\b)(?:\\w+\\s+)*Sub\\s+(\\w+)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The declarations VB accepts of a Sub without parameters, and what follows it on its line.
const QRegularExpression& subPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:(?:Public|Private|Friend)\\s+(?:Static\\s+)?|Static\\s+(?:(?:Public|Private|Friend)"
                       "\\s+)?)?Sub\\s+(\\w+)\\s*(?:\\(\\s*\\))?\\s*((?:[:']|Rem\\b).*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& endSubPattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\s*End\\s+Sub\\s*(?:(?:'|Rem\\b).*)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A statement line ending in End Sub after a colon ("Beep: End Sub").
bool endsWithEndSub(const QString& statements) {
    static const QRegularExpression pattern(QStringLiteral(":\\s*End\\s+Sub\\s*(?:(?:'|Rem\\b).*)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(statements).hasMatch();
}

// After the colons, nothing but blanks and a comment.
bool restIsOnlyComment(const QString& rest) {
    static const QRegularExpression pattern(QStringLiteral("^[:\\s]*(?:(?:'|Rem\\b).*)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(rest).hasMatch();
}

// Whether the bytes hold "sub" in any letter case: a cheap test before the patterns.
bool mayHoldSub(const QByteArray& bytes, qsizetype begin, qsizetype end) {
    for (qsizetype i = begin; i + 2 < end; ++i)
        if ((bytes[i] | 0x20) == 's' && (bytes[i + 1] | 0x20) == 'u' && (bytes[i + 2] | 0x20) == 'b')
            return true;
    return false;
}

// The End Sub line, alone or after statements and a colon; never a comment line.
bool closesProcedure(const QByteArray& bytes, qsizetype begin, qsizetype end) {
    if (!mayHoldSub(bytes, begin, end))
        return false;
    const QString text = latin1Line(bytes, begin, end);
    if (endSubPattern().match(text).hasMatch())
        return true;
    const QString trimmed = text.trimmed();
    const bool comment = trimmed.startsWith(u'\'') || trimmed.startsWith(QLatin1String("rem "), Qt::CaseInsensitive);
    return !comment && endsWithEndSub(text);
}

// A statement as VB reads it: the physical lines joined where one ends in a blank and "_".
struct LogicalLine {
    QString text;
    // The index of its last physical line.
    size_t last = 0;
};

template <typename LineBegin>
LogicalLine logicalLine(const QByteArray& bytes, const LineBegin& lineBegin, const std::vector<qsizetype>& ends,
                        size_t index) {
    static const QRegularExpression continued(QStringLiteral("(?:^|\\s)_\\s*$"));
    LogicalLine logical{latin1Line(bytes, lineBegin(index), ends[index]), index};
    for (QRegularExpressionMatch match = continued.match(logical.text);
         match.hasMatch() && logical.last + 1 < ends.size(); match = continued.match(logical.text)) {
        logical.text.chop(match.capturedLength() - (match.captured().front().isSpace() ? 1 : 0));
        ++logical.last;
        logical.text += latin1Line(bytes, lineBegin(logical.last), ends[logical.last]);
    }
    return logical;
}

} // namespace

std::vector<qsizetype> lineEndsFrom(const QByteArray& bytes, qsizetype from) {
    std::vector<qsizetype> ends;
    const QByteArrayView view(bytes);
    const qsizetype size = view.size();
    // The next CR and the next LF, each found by one search until it is passed.
    qsizetype cr = view.indexOf('\r', from), lf = view.indexOf('\n', from);
    for (qsizetype pos = from; pos < size;) {
        if (cr < 0 && lf < 0) {
            ends.push_back(size);
            break;
        }
        qsizetype end = 0;
        if (cr >= 0 && (lf < 0 || cr < lf))
            end = cr + 1 < size && view[cr + 1] == '\n' ? cr + 2 : cr + 1;
        else
            end = lf + 1;
        ends.push_back(end);
        pos = end;
        if (cr >= 0 && cr < pos)
            cr = view.indexOf('\r', pos);
        if (lf >= 0 && lf < pos)
            lf = view.indexOf('\n', pos);
    }
    return ends;
}

CodeSection findCodeSection(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage,
                            const QString& procedureName) {
    CodeSection section;
    section.lineEnd = bytes.contains("\r\n") || !bytes.contains('\n') ? QByteArray("\r\n") : QByteArray("\n");
    section.codePage = bytes.startsWith(Utf8Mark) ? QByteArray("UTF-8") : codePage.name();
    const ItemPlace firstAttribute = attributeItem(bytes);
    if (firstAttribute.offset < 0)
        invalidFormat(QCoreApplication::translate("fenwold-apply",
                                                  "%1 に Attribute の行がありません (VB はどのフォームにも "
                                                  "Attribute VB_Name を書きます)")
                          .arg(displayName));
    // Lines from the first Attribute item's on: ends[i] ends line firstAttribute.line + i.
    const std::vector<qsizetype> ends = lineEndsFrom(bytes, firstAttribute.lineStart);
    const qsizetype start = firstAttribute.lineStart;
    const auto lineBegin = [&ends, start](size_t index) { return index == 0 ? start : ends[index - 1]; };
    // The Attribute lines that follow the first one belong to the description too.
    size_t line = 1;
    for (; line < ends.size(); ++line) {
        qsizetype at = lineBegin(line);
        while (at < ends[line] && isBlankByte(bytes[at]))
            ++at;
        if (!QByteArrayView(bytes).sliced(at, ends[line] - at).startsWith("Attribute"))
            break;
    }
    section.begin = lineBegin(line);

    const auto logical = [&](size_t index) { return logicalLine(bytes, lineBegin, ends, index); };
    for (; line < ends.size(); ++line) {
        if (!mayDeclare(bytes, lineBegin(line), ends[line]))
            continue;
        const LogicalLine declaration = logical(line);
        const QRegularExpressionMatch declared = declarationPattern().match(declaration.text);
        if (!declared.hasMatch() || declared.captured(1).compare(procedureName, Qt::CaseInsensitive) != 0)
            continue;
        section.declarationLines.push_back(firstAttribute.line + int64_t(line));
        const QRegularExpressionMatch match = subPattern().match(declaration.text);
        if (section.procedure || !match.hasMatch()) {
            line = declaration.last;
            continue;
        }
        const QString rest = match.captured(2).trimmed();
        const bool statements = rest.startsWith(u':') && !restIsOnlyComment(rest);
        size_t last = declaration.last;
        if (!(statements && endsWithEndSub(rest))) {
            ++last;
            while (last < ends.size() && !closesProcedure(bytes, lineBegin(last), ends[last]))
                ++last;
        }
        if (last == ends.size())
            invalidFormat(QCoreApplication::translate("fenwold-apply", "%1 の %2 行目の %3 に End Sub がありません")
                              .arg(displayName)
                              .arg(firstAttribute.line + int64_t(line))
                              .arg(procedureName));
        ResizeProcedureSpan span;
        span.begin = lineBegin(line);
        span.end = ends[last];
        span.line = firstAttribute.line + int64_t(line);
        span.statementsOnOuterLines =
            statements || (last > declaration.last &&
                           !endSubPattern().match(latin1Line(bytes, lineBegin(last), ends[last])).hasMatch());
        QStringDecoder decoder(section.codePage.constData(), QStringConverter::Flag::Stateless);
        for (size_t i = line; i <= last; ++i) {
            qsizetype end = ends[i];
            while (end > lineBegin(i) && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r'))
                --end;
            span.lines.append(decoder.decode(QByteArrayView(bytes).sliced(lineBegin(i), end - lineBegin(i))));
        }
        section.procedure = std::move(span);
        line = last;
    }
    return section;
}
