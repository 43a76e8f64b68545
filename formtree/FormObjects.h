#pragma once

#include "FormFileReader.h"

#include <QString>

#include <functional>

class ItemReader;
struct ObjectRow;

// Where the rows of a form go, one call per row in file order.
using InsertRow = std::function<void(const ObjectRow& row)>;
// The same with the item being read when the row was complete, to name the place of a later failure.
using InsertRowAt = std::function<void(const ObjectRow& row, const QString& item)>;

// Shown every item the reading takes, in file order, before the reading acts on it: from the first to the one that
// ends the description.
using SeeItem = std::function<void(const FormItem& item)>;

// Reads a form file's items, header then body, and inserts the form's row (level 0) and then one row
// per object, each with its owner, level, index, caption and twips. Throws Failure naming the file,
// the line and the item; rows already inserted stay with the caller.
void ReadFormObjects(ItemReader& reader, const InsertRow& insert);
// The same, showing every item to `see` too, so that a reader of other properties needs no second pass; returns
// where the description ended (FormFileReader::descriptionEnd).
FormFilePlace ReadFormObjects(ItemReader& reader, const InsertRow& insert, const SeeItem& see);
FormFilePlace ReadFormObjectsAt(ItemReader& reader, const InsertRowAt& insert);
