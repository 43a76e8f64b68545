#include "FormCode.h"

#include "LineEnds.h"

#include <algorithm>

namespace {

bool isAttributeLine(QByteArrayView line) {
    while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t'))
        line = line.sliced(1);
    return line.startsWith("Attribute");
}

} // namespace

FormCode readFormCode(QByteArrayView bytes, const FormFilePlace& descriptionEnd) {
    FormCode code;
    qsizetype at = std::clamp<qsizetype>(descriptionEnd.lineStart, 0, bytes.size());
    code.begin = bytes.size();
    bool inAttributes = at < bytes.size();
    for (int64_t number = descriptionEnd.line; at < bytes.size(); ++number) {
        const qsizetype end = lineEndFrom(bytes, at);
        const FormFileLine line{number, at, end, end < bytes.size() ? pastLineEnd(bytes, end) : end};
        // The line of the description's end is an Attribute line whatever stands before its item.
        inAttributes = inAttributes && (code.attributes.empty() || isAttributeLine(bytes.sliced(at, end - at)));
        if (inAttributes) {
            code.attributes.push_back(line);
        } else {
            if (code.lines.empty())
                code.begin = at;
            code.lines.push_back(line);
        }
        at = line.next;
    }
    return code;
}
