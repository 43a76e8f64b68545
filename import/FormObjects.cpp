#include "FormObjects.h"

#include "FormBody.h"
#include "FormHeader.h"

#include "ObjectRow.h"

void ReadFormObjects(ItemReader& reader, const InsertRow& insert) {
    ReadFormObjectsAt(reader, [&insert](const ObjectRow& row, const QString&) { insert(row); });
}

void ReadFormObjects(ItemReader& reader, const InsertRow& insert, const SeeItem& see) {
    const InsertRowAt insertAt = [&insert](const ObjectRow& row, const QString&) { insert(row); };
    const FormHeaderRow form = ReadFormHeader(reader, insertAt, &see);
    ReadFormBody(reader, form, insertAt, &see);
}

void ReadFormObjectsAt(ItemReader& reader, const InsertRowAt& insert) {
    const FormHeaderRow form = ReadFormHeader(reader, insert);
    ReadFormBody(reader, form, insert);
}
