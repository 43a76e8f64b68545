#pragma once

#include "Failure.h"

#include <cstdint>

class ItemReader;

// The failure with the place of the item appended to its description, as in
// 型が一致しません: Form1.frm 23 行目 "Height = abc". A long item is cut short.
Failure failureAtItem(const Failure& failure, const ItemReader& reader, const QString& item);
// The same for an item read earlier, on line of the file called fileName.
Failure failureAtItem(const Failure& failure, const QString& fileName, int64_t line, const QString& item);

// Runs take(); a Failure it throws comes out with the place of the item.
template <typename Take> auto atItem(const ItemReader& reader, const QString& item, Take&& take) {
    try {
        return take();
    } catch (const Failure& failure) {
        throw failureAtItem(failure, reader, item);
    }
}
