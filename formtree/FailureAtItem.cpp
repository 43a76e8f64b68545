#include "FailureAtItem.h"

#include "ItemReader.h"

#include <QCoreApplication>

namespace {

// Enough to recognise the item in a message box; a file without line ends can make one item of it.
constexpr qsizetype ShownItemLength = 80;

QString shownItem(const QString& item) {
    return item.size() > ShownItemLength ? item.first(ShownItemLength) + QStringLiteral("…") : item;
}

} // namespace

Failure failureAtItem(const Failure& failure, const ItemReader& reader, const QString& item) {
    if (!reader.itemEndsFile())
        return failureAtItem(failure, reader.fileName(), reader.itemLine(), item);
    // What is wrong with the item is most likely that the file ends inside it.
    return Failure(
        failure.number(),
        QCoreApplication::translate("fenwold-import",
                                    "%1: ファイルが %2 %3 行目 \"%4\" の途中で終わっています。ファイルが途中で"
                                    "切れていないか確認してください")
            .arg(failure.description(), reader.fileName(), QString::number(reader.itemLine()), shownItem(item)));
}

Failure failureAtItem(const Failure& failure, const QString& fileName, int64_t line, const QString& item) {
    // One arg() call substitutes in one pass, so a description from SQLite may hold percent signs.
    return Failure(failure.number(),
                   QCoreApplication::translate("fenwold-import",
                                               "%1: %2 %3 行目 \"%4\"。この行を直してから、もう一度開いてください")
                       .arg(failure.description(), fileName, QString::number(line), shownItem(item)));
}
