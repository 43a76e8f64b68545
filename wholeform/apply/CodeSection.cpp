#include "CodeSection.h"

#include "FormCode.h"
#include "LayoutRules.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

bool isBlankByte(char c) {
    return c == ' ' || c == '\t';
}

[[noreturn]] void invalidFormat(const QString& what) {
    throw Failure(Failure::InvalidFileFormat,
                  QCoreApplication::translate("fenwold-apply", "ファイル形式が不正です: %1").arg(what));
}

// Lines are matched as Latin-1: every character that the patterns name is ASCII.
QString latin1Line(const QByteArray& bytes, const FormFileLine& line) {
    return QString::fromLatin1(bytes.constData() + line.begin, line.end - line.begin);
}

// Whether the line, after its blanks, can begin a Sub declaration: a cheap test before the patterns.
bool mayDeclare(const QByteArray& bytes, const FormFileLine& line) {
    qsizetype begin = line.begin;
    const qsizetype end = line.end;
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

bool mayHoldSub(QStringView text) {
    const auto is = [](QChar c, char lower) { return (c.unicode() | 0x20) == lower; };
    for (qsizetype i = 0; i + 2 < text.size(); ++i)
        if (is(text[i], 's') && is(text[i + 1], 'u') && is(text[i + 2], 'b'))
            return true;
    return false;
}

// The End Sub line, alone or after statements and a colon; never a comment line.
bool closesProcedure(const QByteArray& bytes, const FormFileLine& line) {
    if (!mayHoldSub(bytes, line.begin, line.end))
        return false;
    const QString text = latin1Line(bytes, line);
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

// The patterns' \s: ASCII blanks alone. QChar::isSpace takes U+0085 and U+00A0 too, bytes of double-byte
// characters on a Latin-1 line.
bool isPatternSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Where the line's text ends before a continuation, a blank and "_" at its end, or -1 when it has none.
qsizetype continuationAt(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && isPatternSpace(text[end - 1]))
        --end;
    if (end == 0 || text[end - 1] != u'_')
        return -1;
    if (end == 1)
        return 0;
    return isPatternSpace(text[end - 2]) ? end - 1 : -1;
}

LogicalLine logicalLine(const QByteArray& bytes, const std::vector<FormFileLine>& lines, size_t index) {
    LogicalLine logical{latin1Line(bytes, lines[index]), index};
    for (qsizetype at = continuationAt(logical.text); at >= 0 && logical.last + 1 < lines.size();
         at = continuationAt(logical.text)) {
        logical.text.truncate(at);
        ++logical.last;
        logical.text += latin1Line(bytes, lines[logical.last]);
    }
    return logical;
}

// With decodeLines false the procedure's lines are left empty.
CodeSection codeSection(const QByteArray& bytes, const FormLayout& layout, const QString& procedureName,
                        bool decodeLines) {
    CodeSection section;
    // The procedure is written in the form's own line ends, so that the file keeps one kind; a file of one line
    // has none to follow and gets VB's.
    section.lineEnd = bytes.contains("\r\n") ? QByteArray("\r\n")
                      : bytes.contains('\n') ? QByteArray("\n")
                      : bytes.contains('\r') ? QByteArray("\r")
                                             : QByteArray("\r\n");
    section.codePage = bytes.startsWith(Utf8Mark) ? QByteArray("UTF-8") : layout.codePage;
    const QString& displayName = layout.fileName;
    const FormFilePlace& descriptionEnd = layout.descriptionEnd;
    // A description that ran to the end of the file ended at no Attribute item.
    if (descriptionEnd.begin >= bytes.size())
        invalidFormat(QCoreApplication::translate("fenwold-apply",
                                                  "%1 に Attribute の行がありません (VB はどのフォームにも "
                                                  "Attribute VB_Name を書きます)")
                          .arg(displayName));
    if (descriptionEnd.begin < 0)
        invalidFormat(
            QCoreApplication::translate("fenwold-apply", "%1 のコードの場所は、文字コード %2 では分かりません")
                .arg(displayName, QString::fromLatin1(layout.codePage)));
    const FormCode code = readFormCode(bytes, descriptionEnd);
    section.begin = code.begin;
    const std::vector<FormFileLine>& lines = code.lines;
    for (size_t line = 0; line < lines.size(); ++line) {
        if (!mayDeclare(bytes, lines[line]))
            continue;
        const LogicalLine declaration = logicalLine(bytes, lines, line);
        if (!mayHoldSub(declaration.text))
            continue;
        const QRegularExpressionMatch declared = declarationPattern().match(declaration.text);
        if (!declared.hasMatch() || declared.captured(1).compare(procedureName, Qt::CaseInsensitive) != 0)
            continue;
        section.declarationLines.push_back(lines[line].number);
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
            while (last < lines.size() && !closesProcedure(bytes, lines[last]))
                ++last;
        }
        if (last == lines.size())
            invalidFormat(QCoreApplication::translate("fenwold-apply", "%1 の %2 行目の %3 に End Sub がありません")
                              .arg(displayName)
                              .arg(lines[line].number)
                              .arg(procedureName));
        ResizeProcedureSpan span;
        span.begin = lines[line].begin;
        span.end = lines[last].next;
        span.line = lines[line].number;
        span.statementsOnOuterLines = statements || (last > declaration.last &&
                                                     !endSubPattern().match(latin1Line(bytes, lines[last])).hasMatch());
        if (decodeLines) {
            QStringDecoder decoder(section.codePage.constData(), QStringConverter::Flag::Stateless);
            for (size_t i = line; i <= last; ++i)
                span.lines.append(
                    decoder.decode(QByteArrayView(bytes).sliced(lines[i].begin, lines[i].end - lines[i].begin)));
        }
        section.procedure = std::move(span);
        line = last;
    }
    return section;
}

} // namespace

CodeSection findCodeSection(const QByteArray& bytes, const FormLayout& layout, const QString& procedureName) {
    return codeSection(bytes, layout, procedureName, true);
}

std::vector<int64_t> declarationLines(const QByteArray& bytes, const FormLayout& layout, const QString& procedureName) {
    return codeSection(bytes, layout, procedureName, false).declarationLines;
}

CodeSection readableCodeSection(const QByteArray& bytes, const FormLayout& layout) {
    try {
        return findCodeSection(bytes, layout, resizeProcedureName(layout));
    } catch (const Failure& failure) {
        CodeSection section;
        section.lineEnd = "\r\n";
        section.codePage = layout.codePage;
        section.unreadable = failure.description();
        return section;
    }
}
