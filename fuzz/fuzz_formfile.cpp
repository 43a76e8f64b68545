// libFuzzer target: any bytes as a form file read by its one reader. Every item's place lies in the file, in file
// order, on the line the reader counts; its bytes begin with its first character and end at a delimiter; the
// objects are numbered in Begin order, each inside an object begun before it; and where the import takes the file,
// it stores one row for the form and one for each Begin after the header.
#include "Failure.h"
#include "FormFileReader.h"
#include "FormObjects.h"
#include "ItemReader.h"
#include "LineEnds.h"
#include "ObjectRow.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// The body's Begin items, or -1 when the reading failed.
int64_t readStructure(const QByteArray& bytes) {
    ItemReader items(bytes, QStringLiteral("fuzz.frm"));
    FormFileReader reader(items);
    int64_t line = 1;
    qsizetype lineStart = 0;
    qsizetype lastEnd = 0;
    size_t begun = 0;
    bool ended = false;
    try {
        while (const FormItem* item = reader.next()) {
            require(!ended, "nothing follows the end of the description");
            const FormFilePlace place = item->place();
            // A line that starts inside text the code page cannot decode has no known byte (-1): its consumers
            // refuse or skip it, so only known places are held to file order.
            if (place.lineStart >= 0) {
                require(place.lineStart >= lineStart, "lines come in file order");
                line += lineEndsBetween(bytes, lineStart, place.lineStart);
                lineStart = place.lineStart;
                require(place.line == line, "an item's line is the line of its line start");
                require(place.lineStart == 0 || place.lineStart == 3 || isLineEndByte(bytes[place.lineStart - 1]),
                        "a line starts after a line end");
            }
            if (place.begin >= 0 && place.end >= 0) {
                require(lastEnd <= place.begin && place.lineStart <= place.begin && place.begin <= place.end &&
                            place.end <= bytes.size(),
                        "an item's bytes lie in the file, after the last item's");
                lastEnd = place.end;
                require(place.end == bytes.size() || bytes[place.end] == ',' || isLineEndByte(bytes[place.end]) ||
                            bytes[place.end] == '"',
                        "an item ends at a delimiter");
                const QString& text = item->item();
                // Printable ASCII: a code page may swap control bytes (Windows-31J does).
                if (!text.isEmpty() && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F && place.begin < place.end)
                    require(bytes[place.begin] == char(text[0].unicode()) || bytes[place.begin] == '"',
                            "an item's bytes begin with its first character");
            }
            if (item->part == FormPart::Begin && !item->inHeader) {
                require(item->object == ++begun, "objects are numbered in Begin order");
                require(item->owner == FormItem::NoObject || item->owner < item->object,
                        "an owner is begun before what it holds");
            }
            ended = item->part == FormPart::DescriptionEnd;
        }
    } catch (const Failure&) {
        return -1;
    }
    const FormFilePlace& end = reader.descriptionEnd();
    require(end.line >= line && (end.begin < 0 || end.begin >= end.lineStart), "the description ends in the file");
    return reader.headerComplete() ? int64_t(begun) : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int64_t begun = readStructure(bytes);
    ItemReader items(bytes, QStringLiteral("fuzz.frm"));
    int64_t rows = 0;
    try {
        ReadFormObjects(items, [&rows](const ObjectRow&) { ++rows; });
    } catch (const Failure&) {
        return 0;
    }
    require(begun >= 0 && rows == begun + 1, "the import stores the form and one row per Begin after its header");
    return 0;
}
