#include "CodePageCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// How a code page's own text looks, for the judgement of a decoded line.
enum class Script { Japanese, Korean, Chinese, Western, Unicode, Other };

Script scriptOf(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    for (const char* japanese : {"windows-31j", "cp932", "ms932", "shift_jis", "sjis", "windows-932", "x-sjis"})
        if (lower == japanese)
            return Script::Japanese;
    if (lower == "cp949" || lower == "windows-949" || lower == "euc-kr" || lower == "ks_c_5601-1987")
        return Script::Korean;
    if (lower == "gbk" || lower == "gb2312" || lower == "gb18030" || lower == "big5" || lower == "cp936")
        return Script::Chinese;
    if (lower == "windows-1252" || lower == "cp1252" || lower == "iso-8859-1" || lower == "latin1")
        return Script::Western;
    if (lower == "utf-8" || lower == "utf8")
        return Script::Unicode;
    return Script::Other;
}

bool isHalfWidthKatakana(char16_t c) {
    return c >= 0xFF61 && c <= 0xFF9F;
}

bool isIdeograph(char16_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

bool isHangul(char16_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

bool isCjkPunctuationOrFullWidth(char16_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF5E);
}

bool isKana(char16_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || isHalfWidthKatakana(c);
}

// Japanese writes half-width katakana in words of several letters; one standing alone is what Korean or
// Chinese bytes, or a Western sign such as ©, become when read as CP932.
bool looksUnlikely(QStringView text, Script script) {
    if (script == Script::Japanese) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0xFF66 || c > 0xFF9F)
                continue;
            const bool before = i > 0 && isHalfWidthKatakana(text[i - 1].unicode());
            const bool after = i + 1 < text.size() && isHalfWidthKatakana(text[i + 1].unicode());
            if (!before && !after)
                return true;
        }
    } else if (script == Script::Western) {
        // Western words hold an accented letter or two between plain ones.
        int run = 0;
        for (const QChar c : text)
            if ((run = c.unicode() >= 0x80 ? run + 1 : 0) >= 3)
                return true;
    }
    return false;
}

// Whether a code page suggested in place of another would read the line as its own text.
bool looksNative(QStringView text, Script script) {
    qsizetype others = 0;
    qsizetype native = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80)
            continue;
        ++others;
        switch (script) {
        case Script::Japanese:
            native += isIdeograph(c) || isKana(c) || isCjkPunctuationOrFullWidth(c);
            break;
        case Script::Korean:
            native += isHangul(c);
            break;
        case Script::Chinese:
            native += isIdeograph(c) || isCjkPunctuationOrFullWidth(c);
            break;
        case Script::Western:
            native += ch.isLetter() || ch.isPunct() || ch.isSymbol();
            break;
        case Script::Unicode:
        case Script::Other:
            ++native;
            break;
        }
    }
    // Korean text holds a few ideographs among its syllables.
    return script == Script::Korean ? native * 2 >= others : native == others;
}

// One decoder per code page for all the lines it reads.
class LineDecoder {
public:
    explicit LineDecoder(const QByteArray& name)
        : m_decoder(name.constData(), QStringConverter::Flag::Stateless), m_script(scriptOf(name)) {}

    bool valid() const { return m_decoder.isValid(); }
    Script script() const { return m_script; }

    // The line's text; false when a byte does not decode. The ANSI decoders mark such a byte with U+001A.
    bool decode(QByteArrayView line, QString& text) {
        m_decoder.resetState();
        text = m_decoder.decode(line);
        return !m_decoder.hasError() && !text.contains(QChar::ReplacementCharacter) &&
               (line.contains('\x1A') || !text.contains(QChar(0x1A)));
    }

private:
    QStringDecoder m_decoder;
    Script m_script;
};

bool hasHighByte(QByteArrayView line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// How surely a clean reading is the right one: valid UTF-8 beyond ASCII is hardly ever chance, nor are Hangul
// syllables or kana; ideographs alone may be Chinese or Japanese.
int certainty(QStringView text, Script script) {
    if (script == Script::Unicode)
        return 2;
    if (script == Script::Korean || (script == Script::Japanese && std::any_of(text.begin(), text.end(), [](QChar c) {
                                         return isKana(c.unicode());
                                     })))
        return 1;
    return 0;
}

// The common code pages that read every line cleanly as their own text, the surest first; the line as the chosen
// code page read it does not count as another's reading.
QStringList likelyCodePages(const std::vector<QByteArrayView>& lines, const QString& chosenName) {
    std::vector<std::pair<int, QString>> found;
    QString text;
    for (const QString& name : commonCodePageNames()) {
        LineDecoder decoder(name.toLatin1());
        if (!decoder.valid() || scriptOf(name.toLatin1()) == scriptOf(chosenName.toLatin1()))
            continue;
        int sure = 0;
        const bool reads = std::all_of(lines.begin(), lines.end(), [&](QByteArrayView line) {
            const bool native = decoder.decode(line, text) && !looksUnlikely(text, decoder.script()) &&
                                looksNative(text, decoder.script());
            sure = std::max(sure, certainty(text, decoder.script()));
            return native;
        });
        if (reads)
            found.emplace_back(sure, name);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList likely;
    for (auto& [rank, name] : found)
        likely.append(std::move(name));
    return likely;
}

// Each line of a project, or of a form's description, that holds a byte above ASCII, without its line end.
template <typename Take> void eachHighLine(QByteArrayView bytes, Take&& take) {
    int64_t number = 0;
    while (!bytes.isEmpty()) {
        ++number;
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (line.startsWith("Attribute "))
            return;
        if (!hasHighByte(line))
            continue;
        if (line.endsWith('\r'))
            line.chop(1);
        if (!take(number, line))
            return;
    }
}

} // namespace

QStringList commonCodePageNames() {
    return {QStringLiteral("windows-1252"), QStringLiteral("cp949"),       QStringLiteral("GBK"),
            QStringLiteral("Big5"),         QStringLiteral("windows-31j"), QStringLiteral("UTF-8")};
}

std::optional<CodePageMismatch> checkCodePage(QByteArrayView bytes, const AnsiCodePage& codePage) {
    static constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(ByteOrderMark);
    if (marked)
        bytes = bytes.sliced(ByteOrderMark.size());
    const QByteArray name = marked ? QByteArray("UTF-8") : codePage.name();
    std::optional<LineDecoder> decoder;
    QString text;
    std::optional<CodePageMismatch> mismatch;
    // The lines after the first that does not fit tell more about the code page it was saved in.
    std::vector<QByteArrayView> lines;
    eachHighLine(bytes, [&](int64_t number, QByteArrayView line) {
        if (mismatch) {
            lines.push_back(line);
            return true;
        }
        if (!decoder)
            decoder.emplace(name);
        const bool clean = decoder->decode(line, text);
        if (!clean || looksUnlikely(text, decoder->script())) {
            mismatch = CodePageMismatch{QString::fromLatin1(name), number, !clean, {}};
            lines.push_back(line);
        }
        return true;
    });
    if (!mismatch)
        return std::nullopt;
    mismatch->likely = likelyCodePages(lines, mismatch->codePage);
    if (!mismatch->undecodable && mismatch->likely.isEmpty())
        return std::nullopt;
    return mismatch;
}

std::optional<CodePageMismatch> checkCodePageOfFile(const QString& path, const AnsiCodePage& codePage) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return checkCodePage(file.readAll(), codePage);
}

QString codePageNotice(const QString& fileName, const CodePageMismatch& mismatch) {
    const QString what =
        mismatch.undecodable
            ? QCoreApplication::translate("fenwold-core", "%1 %2 行目: 文字コード %3 では読めないバイトがあります")
            : QCoreApplication::translate("fenwold-core",
                                          "%1 %2 行目: 文字コード %3 で読むと、その文字コードの文字らしくありません");
    QString notice = what.arg(fileName).arg(mismatch.line).arg(mismatch.codePage);
    if (!mismatch.likely.isEmpty())
        notice += QCoreApplication::translate("fenwold-core", "。次の文字コードなら読めます: %1")
                      .arg(mismatch.likely.join(QStringLiteral(", ")));
    return notice;
}
