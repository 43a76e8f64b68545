#include "FormObjects.h"

#include "FormBody.h"
#include "FormHeader.h"

#include "ObjectRow.h"

void ReadFormObjects(ItemReader& reader, const InsertRow& insert) {
    ReadFormObjectsAt(reader, [&insert](const ObjectRow& row, const QString&) { insert(row); });
}

FormFilePlace ReadFormObjects(ItemReader& reader, const InsertRow& insert, const SeeItem& see) {
    const InsertRowAt insertAt = [&insert](const ObjectRow& row, const QString&) { insert(row); };
    FormFileReader file(reader);
    const FormHeaderRow form = ReadFormHeader(file, insertAt, &see);
    ReadFormBody(file, form, insertAt, &see);
    return file.descriptionEnd();
}

FormFilePlace ReadFormObjectsAt(ItemReader& reader, const InsertRowAt& insert) {
    FormFileReader file(reader);
    const FormHeaderRow form = ReadFormHeader(file, insert);
    ReadFormBody(file, form, insert);
    return file.descriptionEnd();
}
