#include "ItemReader.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringTokenizer>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <map>
#include <mutex>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define FENWOLD_SSE2 1
#endif

namespace {

// Small enough that the buffers of a reader stay in the heap the allocator keeps: larger ones were
// handed back to the system and faulted in again by every file read.
constexpr qint64 ChunkBytes = 16 * 1024;

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Sixteen bytes at a time where a form's text is plain: printable ASCII, tabs and line ends, which every code page
// with direct bytes decodes as themselves. Returns how many of them, from the first, are such bytes, widened into
// `out`, which has room for sixteen.
qsizetype widenPlainBytes(const uchar* p, QChar* out) {
#ifdef FENWOLD_SSE2
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i printable =
        _mm_andnot_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)), _mm_cmpgt_epi8(v, _mm_set1_epi8(0x1F)));
    const __m128i spacing =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                     _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
    const auto plain = unsigned(_mm_movemask_epi8(_mm_or_si128(printable, spacing)));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(v, zero));
    return std::countr_zero(~plain);
#else
    qsizetype n = 0;
    while (n < 16 && ((p[n] >= 0x20 && p[n] < 0x7F) || p[n] == '\r' || p[n] == '\n' || p[n] == '\t')) {
        out[n] = QChar(char16_t(p[n]));
        ++n;
    }
    return n;
#endif
}

// The first of data[from, size) that is no blank.
qsizetype pastBlanks(const char16_t* data, qsizetype from, qsizetype size) {
    qsizetype at = from;
#ifdef FENWOLD_SSE2
    const __m128i space = _mm_set1_epi16(u' ');
    const __m128i tab = _mm_set1_epi16(u'\t');
    for (; at + 8 <= size; at += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const auto blank =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, space), _mm_cmpeq_epi16(v, tab))));
        if (blank != 0xFFFF)
            return at + std::countr_zero(~blank) / 2;
    }
#endif
    while (at < size && isBlank(data[at]))
        ++at;
    return at;
}

// The first of data[from, size) that ends an item's text: a double quote, a line end, or a comma where one counts.
qsizetype itemStop(const char16_t* data, qsizetype from, qsizetype size, bool commaEnds) {
    qsizetype at = from;
#ifdef FENWOLD_SSE2
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i comma = _mm_set1_epi16(commaEnds ? u',' : u'"');
    for (; at + 8 <= size; at += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, comma)),
                                         _mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
        if (const auto mask = unsigned(_mm_movemask_epi8(hit)))
            return at + std::countr_zero(mask) / 2;
    }
#endif
    for (; at < size; ++at) {
        const char16_t c = data[at];
        // Every delimiter lies at or below the comma: one test passes letters and digits.
        if (c <= u',' && (c == u'"' || c == u'\r' || c == u'\n' || (c == u',' && commaEnds)))
            break;
    }
    return at;
}

// The ASCII bytes that the code page decodes as that very character, whatever surrounds them; none
// for a code page with escape sequences that change the meaning of later ASCII bytes (ISO-2022, HZ
// and UTF-7 fail the probes). Windows-31J, for one, swaps a few control bytes.
std::array<bool, 256> directAsciiBytes(const AnsiCodePage& codePage) {
    QByteArray ascii(128, Qt::Uninitialized);
    for (int b = 0; b < 128; ++b)
        ascii[b] = char(b);
    for (const char* probe : {"\x1b$B0!\x1b(B", "~{0!~}", "+AGE-"}) {
        QStringDecoder decoder = codePage.decoder();
        if (QString(decoder.decode(QByteArrayView(probe))) != QLatin1StringView(probe))
            return {};
    }
    QStringDecoder decoder = codePage.decoder();
    const QString decoded = decoder.decode(ascii);
    std::array<bool, 256> direct{};
    if (decoded.size() == ascii.size())
        for (int b = 0; b < 128; ++b)
            direct[size_t(b)] = decoded[b].unicode() == b;
    return direct;
}

// Probing takes fresh converters, which costs more than reading a small file: once a code page.
std::array<bool, 256> knownDirectAsciiBytes(const AnsiCodePage& codePage) {
    static std::mutex mutex;
    static std::map<QByteArray, std::array<bool, 256>> known;
    const std::lock_guard lock(mutex);
    auto found = known.find(codePage.name());
    if (found == known.end())
        found = known.emplace(codePage.name(), directAsciiBytes(codePage)).first;
    return found->second;
}

} // namespace

namespace {

// The system's limits where it states them, else those of Windows.
#ifdef PATH_MAX
constexpr qsizetype PathBytes = PATH_MAX;
#else
constexpr qsizetype PathBytes = 260;
#endif
#ifdef NAME_MAX
constexpr qsizetype NameBytes = NAME_MAX;
#else
constexpr qsizetype NameBytes = 255;
#endif
// A UTF-16 code unit takes at most this many bytes in the file system's encoding.
constexpr qsizetype MostBytesPerUnit = 3;

// A path past the system's limits is no file; a message box shows its two ends.
bool tooLong(const QString& path) {
    if (QFile::encodeName(path).size() >= PathBytes)
        return true;
    // Split as text, as a byte of a backslash can be the second half of a CP932 character; a part is encoded
    // only when it could be too long.
    for (const QStringView part : QStringTokenizer(QDir::fromNativeSeparators(path), u'/'))
        if (part.size() * MostBytesPerUnit > NameBytes && QFile::encodeName(part.toString()).size() > NameBytes)
            return true;
    return false;
}

QString shown(const QString& path) {
    constexpr qsizetype Head = 120, Tail = 60;
    return path.size() <= Head + Tail ? path : path.first(Head) + QStringLiteral("…") + path.last(Tail);
}

} // namespace

QString fileNotFoundText(const QString& path) {
    return QCoreApplication::translate("fenwold-core", "ファイルが見つかりません: %1。ファイルの場所を確認してください")
        .arg(path);
}

namespace {

std::unique_ptr<QFile> openForReading(const QString& path) {
    if (tooLong(path))
        throw Failure(
            Failure::BadFileName,
            QCoreApplication::translate(
                "fenwold-core", "ファイル名が長すぎます (%1 文字): %2。短いパスの場所に移してから開いてください")
                .arg(path.size())
                .arg(shown(path)));
    const QFileInfo info(path);
    if (info.isDir())
        throw Failure(Failure::PathFileAccess,
                      QCoreApplication::translate("fenwold-core",
                                                  "パス名が無効です: %1 はフォルダーです。ファイルを選んでください")
                          .arg(path));
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (!info.exists())
            throw Failure(Failure::FileNotFound, fileNotFoundText(path));
        throw Failure(Failure::PermissionDenied,
                      QCoreApplication::translate(
                          "fenwold-core", "ファイルを開けません: %1 (%2)。ファイルの読み取り権限を確認してください")
                          .arg(path, file->errorString()));
    }
    return file;
}

constexpr qint64 HugeRead = qint64(8) << 20;
constexpr qint64 MaxWholeRead = qint64(1) << 40;

void adviseHugePages(char* data, size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t Huge = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + Huge - 1) & ~(Huge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(Huge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

[[noreturn]] void deviceError(const QString& path, const QIODevice& device) {
    throw Failure(Failure::DeviceIO,
                  QCoreApplication::translate(
                      "fenwold-core", "デバイス I/O エラー: %1 (%2)。ファイルを確認して、もう一度実行してください")
                      .arg(path, device.errorString()));
}

} // namespace

QByteArray readWholeFile(const QString& path) {
    const std::unique_ptr<QFile> file = openForReading(path);
    const qint64 size = file->size();
    if (size < HugeRead || size > MaxWholeRead) {
        QByteArray bytes = file->readAll();
        if (file->error() != QFileDevice::NoError)
            deviceError(path, *file);
        return bytes;
    }
    // A large file read into fresh memory takes a page fault every 4 KB: asked for huge pages before the first
    // byte lands, the kernel takes one every 2 MB where it gives them on request.
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    adviseHugePages(bytes.data(), size_t(size));
    qint64 read = 0;
    for (qint64 got = 0; read < size; read += got)
        if ((got = file->read(bytes.data() + read, size - read)) <= 0)
            break;
    if (file->error() != QFileDevice::NoError)
        deviceError(path, *file);
    bytes.truncate(qsizetype(read));
    // A file that grew since its size was asked is read to its end, as readAll would.
    if (read == size)
        bytes += file->readAll();
    if (file->error() != QFileDevice::NoError)
        deviceError(path, *file);
    return bytes;
}

ItemReader::ItemReader(const QString& path, const AnsiCodePage& codePage)
    : m_path(path), m_codePage(codePage), m_device(openForReading(path)) {}

ItemReader::ItemReader(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage)
    : m_path(displayName), m_codePage(codePage) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_device = std::move(buffer);
}

ItemReader::~ItemReader() = default;

QString ItemReader::fileName() const {
    return QFileInfo(m_path).fileName();
}

void ItemReader::Close() {
    settlePlaces();
    if (m_device)
        m_device->close();
    m_device.reset();
    m_deviceDone = true;
    m_text.clear();
    m_marks.clear();
    m_carry.clear();
    m_pos = 0;
}

// Drops what has been consumed and decodes the next chunk; false when the file has no more text.
bool ItemReader::fill() {
    settlePlaces();
    if (m_pos > 0) {
        m_text.remove(0, m_pos);
        m_pos = 0;
    }
    // Only ever called once every character is consumed: no mark is left to keep.
    m_marks.clear();
    m_markAt = 0;
    while (!m_deviceDone) {
        QByteArray bytes = m_device ? m_device->read(ChunkBytes) : QByteArray();
        if (bytes.isEmpty()) {
            if (m_device && !m_device->atEnd() && m_device->isOpen())
                deviceError(m_path, *m_device);
            m_deviceDone = true;
            if (!m_carry.isEmpty())
                appendDecoded(std::exchange(m_carry, {}));
            // A file that ends inside a multi-byte character still shows that character, as U+FFFD. Its bytes
            // begin where its run's mark says, before the end of the file: it gets no mark of its own.
            const QString tail = m_decoder.isValid() ? decode(QByteArrayView("\n")) : QString();
            if (tail.size() > 1)
                m_text += QStringView(tail).chopped(1);
            break;
        }
        qsizetype skip = 0;
        if (!m_started) {
            m_started = true;
            if (bytes.startsWith("\xEF\xBB\xBF")) {
                m_decoder = QStringDecoder(QStringDecoder::Utf8);
                std::fill_n(m_direct.begin(), 128, true);
                m_script = CodePageScript::Unicode;
                skip = 3;
            } else {
                m_decoder = m_codePage.decoder();
                m_direct = knownDirectAsciiBytes(m_codePage);
                m_script = scriptOfCodePage(m_codePage.name());
            }
            m_anyDirect = std::ranges::any_of(m_direct, std::identity());
            m_plainDirect = m_direct['\t'] && m_direct['\n'] && m_direct['\r'] &&
                            std::all_of(m_direct.begin() + 0x20, m_direct.begin() + 0x7F, std::identity());
            m_bytesIn = skip;
            m_lineStart = {skip, false};
        }
        if (!m_carry.isEmpty())
            bytes.prepend(std::exchange(m_carry, {}));
        appendDecoded(QByteArrayView(bytes).sliced(skip));
        if (m_pos < m_text.size())
            return true;
    }
    return m_pos < m_text.size();
}

qsizetype ItemReader::bytes(const Place& place) const {
    if (place.inText) {
        place.value = byteAt(place.value);
        place.inText = false;
    }
    return place.value;
}

void ItemReader::settlePlaces() {
    for (const Place* place : {&m_lineStart, &m_itemBegin, &m_itemEnd, &m_itemLineStart})
        bytes(*place);
}

// The decoded run's characters below 0x30 are its bytes below 0x30, one for one, unless the decoder made others of
// bytes that did not decode; then the run keeps its one mark.
void ItemReader::markDelimiters(const QChar* decoded, const QChar* out, qsizetype base) {
    const auto low = [](QChar c) { return c.unicode() < u'0'; };
    // The run's last byte, which byteAt knows without a mark, is no longer among them.
    const QChar* const inner = out - (m_runEndsLow ? 1 : 0);
    if (inner < decoded || std::count_if(decoded, inner, low) != qsizetype(m_runDelimiters.size()))
        return;
    size_t k = 0;
    for (const QChar* c = decoded; c < inner; ++c)
        if (low(*c))
            mark(c + 1 - m_text.constData(), base + m_runDelimiters[k++] + 1, false);
}

// A character's bytes are known where it stands for one direct byte, begins what one decoder call made or is the
// delimiter that ends it.
qsizetype ItemReader::byteAt(qsizetype pos) const {
    if (!m_anyDirect)
        return -1;
    if (pos >= m_text.size())
        return m_bytesIn;
    if (m_marks.empty() || m_marks.front().text > pos)
        return -1;
    // Mostly asked in file order, often twice at one place: the last answer's mark first, else a search.
    if (m_markAt >= m_marks.size() || m_marks[m_markAt].text > pos ||
        (m_markAt + 1 < m_marks.size() && m_marks[m_markAt + 1].text <= pos))
        m_markAt = size_t(std::upper_bound(m_marks.begin(), m_marks.end(), pos,
                                           [](qsizetype text, const Mark& mark) { return text < mark.text; }) -
                          m_marks.begin() - 1);
    const auto after = m_marks.begin() + qsizetype(m_markAt) + 1;
    const Mark& at = *(after - 1);
    if (at.direct)
        return at.byte + (pos - at.text);
    if (pos == at.text)
        return at.byte;
    // The delimiter that ends a run is its last byte and its last character.
    const qsizetype runEnd = after == m_marks.end() ? m_text.size() : after->text;
    if (pos == runEnd - 1 && charAt(pos) < u'0')
        return (after == m_marks.end() ? m_bytesIn : after->byte) - 1;
    return -1;
}

// The ANSI converters mark a byte it cannot decode with U+001A; a file that holds no such control
// byte itself gets U+FFFD there, as every other decoder gives.
QString ItemReader::decode(QByteArrayView bytes) {
    QString text = m_decoder.decode(bytes);
    if (!bytes.contains('\x1A'))
        text.replace(QChar(0x1A), QChar::ReplacementCharacter);
    return text;
}

// Most of a form file is ASCII: runs of it are widened here, and only the bytes from one that is not
// up to the next ASCII byte that follows an ASCII byte go through the decoder, which is then always
// between characters (a trail byte of a double-byte character may be ASCII). A run the chunk cuts is held
// for the next chunk, so that every character's bytes are known.
void ItemReader::appendDecoded(QByteArrayView bytes) {
    const qsizetype base = m_bytesIn;
    m_bytesIn += bytes.size();
    if (!m_anyDirect) {
        const qsizetype start = m_text.size();
        m_text += decode(bytes);
        m_codePageInDoubt = m_codePageInDoubt || runMayMisfit(QStringView(m_text).sliced(start), m_script);
        return;
    }
    // Only the decoder's own output can hold its mark for an undecodable byte.
    const bool markUndecodable = !bytes.contains('\x1A');
    // A direct byte is one character; the room the decoder asks for is made per sequence, as its own
    // estimate for a whole chunk is several times the text and would make every read allocate anew.
    const qsizetype start = m_text.size();
    m_text.resize(start + bytes.size());
    QChar* out = m_text.data() + start;
    const auto* const begin = reinterpret_cast<const uchar*>(bytes.data());
    const auto* p = begin;
    const auto* const end = p + bytes.size();
    bool inSequence = m_inSequence;
    while (p < end) {
        if (!inSequence) {
            if (m_direct[*p])
                mark(out - m_text.constData(), base + (p - begin), true);
            while (p < end && m_direct[*p]) {
                if (m_plainDirect && end - p >= 16) {
                    const qsizetype plain = widenPlainBytes(p, out);
                    p += plain;
                    out += plain;
                    if (plain > 0)
                        continue;
                }
                *out++ = QChar(char16_t(*p++));
            }
            if (p == end)
                break;
        }
        const auto* const sequence = p;
        // No character of a code page goes on past a byte below 0x30, and every delimiter is one: where such a
        // byte stands in the run, the characters after it begin at the next byte.
        m_runDelimiters.clear();
        while (p < end && (inSequence || !m_direct[*p])) {
            inSequence = !m_direct[*p];
            if (!inSequence && *p < 0x30)
                m_runDelimiters.push_back(p - begin);
            ++p;
        }
        // Nearly every run ends at the one delimiter after its text.
        m_runEndsLow = !m_runDelimiters.empty() && m_runDelimiters.back() == p - begin - 1;
        if (m_runEndsLow)
            m_runDelimiters.pop_back();
        // Held whole, unless a file of no ASCII would so be held whole.
        if (p == end && inSequence && !m_deviceDone && end - sequence <= ChunkBytes) {
            m_carry = QByteArray(reinterpret_cast<const char*>(sequence), end - sequence);
            m_bytesIn -= end - sequence;
            inSequence = false;
            break;
        }
        const qsizetype written = out - m_text.constData();
        mark(written, base + (sequence - begin), false);
        const qsizetype room = written + m_decoder.requiredSpace(p - sequence) + (end - p);
        if (room > m_text.size())
            m_text.resize(room);
        QChar* const decoded = m_text.data() + written;
        out = m_decoder.appendToBuffer(decoded, QByteArrayView(sequence, p));
        if (markUndecodable)
            std::replace(decoded, out, QChar(0x1A), QChar(QChar::ReplacementCharacter));
        if (!m_runDelimiters.empty())
            markDelimiters(decoded, out, base);
        // A run between ASCII bytes: what stands beside it is no kana.
        m_codePageInDoubt = m_codePageInDoubt || runMayMisfit(QStringView(decoded, out), m_script);
    }
    m_inSequence = inSequence;
    m_text.resize(out - m_text.constData());
}

void ItemReader::consumeLineEnd() {
    const char16_t c = charAt(m_pos);
    ++m_pos;
    ++m_line;
    if (c == u'\r' && ensureChar() && charAt(m_pos) == u'\n')
        ++m_pos;
    m_lineStart = {m_pos, true};
}

// After a closing quote: whatever stands before the next delimiter is not part of the item.
void ItemReader::skipToDelimiter() {
    while (ensureChar()) {
        const char16_t c = charAt(m_pos);
        if (c == u',' || c == u'\r' || c == u'\n')
            m_itemEnd = {m_pos, true};
        if (c == u',') {
            ++m_pos;
            return;
        }
        if (c == u'\r' || c == u'\n') {
            consumeLineEnd();
            return;
        }
        ++m_pos;
    }
    m_itemEnd = {m_pos, true};
}

QString ItemReader::ReadItem() {
    if (AtEnd())
        throw Failure(Failure::InputPastEnd, QCoreApplication::translate(
                                                 "fenwold-core", "ファイルの終わりを超えて読み込もうとしました: %1 %2 "
                                                                 "行目。ファイルが途中で切れていないか確認してください")
                                                 .arg(fileName())
                                                 .arg(m_line));
    m_itemLine = m_line;
    m_itemEndsFile = false;
    while (ensureChar()) {
        const qsizetype size = m_text.size();
        m_pos = pastBlanks(reinterpret_cast<const char16_t*>(m_text.constData()), m_pos, size);
        if (m_pos < size)
            break;
    }
    m_itemBegin = {m_pos, true};
    m_itemLineStart = m_lineStart;

    // One buffer serves every item: once the caller has dropped the last one, nothing shares it and
    // it is filled again without an allocation.
    QString& item = m_item;
    qsizetype length = 0;
    const bool quotedItem = ensureChar() && charAt(m_pos) == u'"';
    if (quotedItem)
        ++m_pos;
    bool inStretch = false;
    while (ensureChar()) {
        const char16_t* data = reinterpret_cast<const char16_t*>(m_text.constData());
        const qsizetype size = m_text.size();
        const qsizetype stop = itemStop(data, m_pos, size, !quotedItem && !inStretch);
        // Sized once and copied, which costs less than emptying the buffer and appending to it.
        item.resize(length + (stop - m_pos));
        std::copy(data + m_pos, data + stop, reinterpret_cast<char16_t*>(item.data()) + length);
        length += stop - m_pos;
        m_pos = stop;
        if (stop == size)
            continue;
        const char16_t c = data[stop];
        if (c == u'\r' || c == u'\n') {
            m_itemEnd = {stop, true};
            consumeLineEnd();
            return item;
        }
        if (c == u',') {
            m_itemEnd = {stop, true};
            ++m_pos;
            return item;
        }
        // A double quote.
        ++m_pos;
        if (quotedItem) {
            skipToDelimiter();
            return item;
        }
        item.append(QLatin1Char('"'));
        ++length;
        inStretch = !inStretch;
    }
    item.resize(length);
    m_itemEndsFile = true;
    m_itemEnd = {m_pos, true};
    return item;
}
