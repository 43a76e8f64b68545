#include "CodePageCheck.h"

#include "LineEnds.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using Script = CodePageScript;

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

bool hasHighByte(QByteArrayView line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// One decoder per code page for all the lines it reads.
class LineDecoder {
public:
    explicit LineDecoder(const QByteArray& name)
        : m_decoder(name.constData(), QStringConverter::Flag::Stateless), m_script(scriptOf(name)) {}

    bool valid() const { return m_decoder.isValid(); }
    Script script() const { return m_script; }

    // The line's text; false when a byte does not decode, which the text shows (U+FFFD, or U+001A from the ANSI
    // decoders): a decoder keeps its error state once it met one.
    bool decode(QByteArrayView line, QString& text) {
        m_decoder.resetState();
        // A lead byte at the end of a line meets its line end in the file, not a trail byte.
        if (!line.isEmpty() && hasHighByte(line.last(1))) {
            text = m_decoder.decode(line.toByteArray() + '\n');
            text.chop(1);
        } else {
            text = m_decoder.decode(line);
        }
        return !text.contains(QChar::ReplacementCharacter) && (line.contains('\x1A') || !text.contains(QChar(0x1A)));
    }

private:
    QStringDecoder m_decoder;
    Script m_script;
};

// Whether a decoded character stands for bytes that decoded: the ANSI decoders mark those that do not with U+001A.
bool decodedCleanly(QStringView text) {
    return text.size() == 1 && text[0] != QChar::ReplacementCharacter && text[0] != QChar(0x1A);
}

// Which double-byte codes CP932 decodes, read once from the decoder itself: every pair in one text, a line each.
const std::bitset<65536>& cp932Pairs() {
    static const std::bitset<65536> pairs = [] {
        std::vector<int> codes;
        QByteArray bytes;
        for (int lead = 0x81; lead <= 0xFC; ++lead)
            for (int trail = 0x40; trail <= 0xFC && (lead < 0xA0 || lead >= 0xE0); ++trail) {
                codes.push_back(lead << 8 | trail);
                bytes += char(lead);
                bytes += char(trail);
                bytes += '\n';
            }
        QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        const QList<QStringView> decoded = QStringView(text).split(u'\n');
        std::bitset<65536> decodes;
        // One pair a line, unless a failure took a line end along; then none counts as sure.
        if (decoded.size() == qsizetype(codes.size()) + 1)
            for (size_t i = 0; i < codes.size(); ++i)
                decodes[size_t(codes[i])] = decodedCleanly(decoded[qsizetype(i)]);
        return decodes;
    }();
    return pairs;
}

// Whether the bytes alone show that the line decodes cleanly and looks like the code page's own text, as
// decode() and looksUnlikely() would find; false when they cannot tell, and the decoder then decides. The
// import's own code pages so cost no decoding twice.
bool surelyFits(QByteArrayView line, qsizetype firstHigh, Script script) {
    const auto byte = [&line](qsizetype i) { return static_cast<unsigned char>(line[i]); };
    if (script == Script::Unicode)
        return line.isValidUtf8() && !line.contains("\xEF\xBF\xBD");
    if (script == Script::Western) {
        int run = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const unsigned char b = byte(i);
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || (run = b >= 0x80 ? run + 1 : 0) >= 3)
                return false;
        }
        return true;
    }
    if (script != Script::Japanese)
        return false;
    const std::bitset<65536>& pairs = cp932Pairs();
    // Half-width katakana are the single bytes A1 to DF, their letters A6 to DF.
    bool previousKana = false;
    bool letterAlone = false;
    // What comes before the first byte above ASCII is ASCII, no kana.
    for (qsizetype i = firstHigh; i < line.size(); ++i) {
        const unsigned char b = byte(i);
        const bool kana = b >= 0xA1 && b <= 0xDF;
        if (letterAlone && !kana)
            return false;
        letterAlone = kana && b >= 0xA6 && !previousKana;
        previousKana = kana;
        if (b < 0x80 || kana)
            continue;
        if (b == 0x80 || b == 0xA0 || b > 0xFC || i + 1 == line.size() || !pairs[size_t(b << 8 | byte(i + 1))])
            return false;
        ++i;
    }
    return !letterAlone;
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

// Where the next byte above ASCII is, from `from` on; the end when there is none. Thirty-two bytes at a time,
// since nearly every byte of a form is ASCII.
qsizetype nextHighByte(QByteArrayView bytes, qsizetype from) {
    constexpr uint64_t HighBits = 0x8080808080808080u;
    qsizetype i = from;
    for (; i + 32 <= bytes.size(); i += 32) {
        uint64_t words[4];
        std::memcpy(words, bytes.data() + i, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) & HighBits)
            break;
    }
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return i;
    return bytes.size();
}

// The number (from 1) of the line that starts at offset: counted only for the line a notice names.
int64_t lineNumberAt(QByteArrayView bytes, qsizetype offset) {
    return 1 + lineEndsBetween(bytes, 0, offset);
}

// Each line of a project, or of a form's description, that holds a byte above ASCII: where it starts, the line
// without its line end, and where in it that byte is.
template <typename Take> void eachHighLine(QByteArrayView bytes, Take&& take) {
    for (qsizetype from = 0, high = nextHighByte(bytes, 0); high < bytes.size();) {
        qsizetype start = high;
        while (start > from && !isLineEndByte(bytes[start - 1]))
            --start;
        const qsizetype end = lineEndFrom(bytes, high);
        take(start, bytes.sliced(start, end - start), high - start);
        if (end == bytes.size())
            return;
        from = pastLineEnd(bytes, end);
        high = nextHighByte(bytes, from);
    }
}

} // namespace

CodePageScript scriptOfCodePage(const QByteArray& name) {
    return scriptOf(name);
}

bool runMayMisfit(QStringView run, CodePageScript script) {
    return run.contains(QChar::ReplacementCharacter) || looksUnlikely(run, script);
}

QStringList commonCodePageNames() {
    return {QStringLiteral("windows-1252"), QStringLiteral("cp949"),       QStringLiteral("GBK"),
            QStringLiteral("Big5"),         QStringLiteral("windows-31j"), QStringLiteral("UTF-8")};
}

std::optional<CodePageMismatch> checkCodePage(QByteArrayView bytes, const AnsiCodePage& codePage) {
    return checkCodePage(bytes, codePage, bytes.size(), 0);
}

std::optional<CodePageMismatch> checkCodePage(QByteArrayView bytes, const AnsiCodePage& codePage,
                                              qsizetype descriptionEnd, int64_t descriptionLine) {
    if (descriptionEnd < 0)
        descriptionEnd = lineStartOf(bytes, descriptionLine);
    static constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(ByteOrderMark);
    bytes = bytes.first(std::clamp<qsizetype>(descriptionEnd, 0, bytes.size()));
    if (marked)
        bytes = bytes.sliced(std::min(ByteOrderMark.size(), bytes.size()));
    const QByteArray name = marked ? QByteArray("UTF-8") : codePage.name();
    const Script script = scriptOf(name);
    std::optional<LineDecoder> decoder;
    QString text;
    std::optional<CodePageMismatch> mismatch;
    // The lines after the first that does not fit tell more about the code page it was saved in.
    std::vector<QByteArrayView> lines;
    eachHighLine(bytes, [&](qsizetype start, QByteArrayView line, qsizetype firstHigh) {
        if (mismatch) {
            lines.push_back(line);
            return;
        }
        if (surelyFits(line, firstHigh, script))
            return;
        if (!decoder)
            decoder.emplace(name);
        const bool clean = decoder->decode(line, text);
        if (!clean || looksUnlikely(text, decoder->script())) {
            mismatch = CodePageMismatch{QString::fromLatin1(name), lineNumberAt(bytes, start), !clean, {}};
            lines.push_back(line);
        }
    });
    if (!mismatch)
        return std::nullopt;
    mismatch->likely = likelyCodePages(lines, mismatch->codePage);
    if (!mismatch->undecodable && mismatch->likely.isEmpty())
        return std::nullopt;
    return mismatch;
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
