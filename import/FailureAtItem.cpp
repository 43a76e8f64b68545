#include "FailureAtItem.h"

#include "ItemReader.h"

namespace {

// Enough to recognise the item in a message box; a file without line ends can make one item of it.
constexpr qsizetype ShownItemLength = 80;

} // namespace

Failure failureAtItem(const Failure& failure, const ItemReader& reader, const QString& item) {
    const QString shown = item.size() > ShownItemLength ? item.first(ShownItemLength) + QStringLiteral("…") : item;
    // Concatenated, not arg()'d: a description from SQLite may hold percent signs.
    return Failure(failure.number(), failure.description() + QStringLiteral(": ") + reader.fileName() +
                                         QLatin1Char(' ') + QString::number(reader.itemLine()) +
                                         QStringLiteral(" 行目 \"") + shown +
                                         QStringLiteral("\"。この行を直してから、もう一度開いてください"));
}
