#pragma once

#include <functional>

class ItemReader;
struct ObjectRow;

// Where the rows of a form go, one call per row in file order.
using InsertRow = std::function<void(const ObjectRow& row)>;

// Reads a form file's items, header then body, and inserts the form's row (level 0) and then one row
// per object, each with its owner, level, index, caption and twips. Throws Failure naming the file,
// the line and the item; rows already inserted stay with the caller.
void ReadFormObjects(ItemReader& reader, const InsertRow& insert);
