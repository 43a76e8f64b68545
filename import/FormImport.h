#pragma once

#include "AnsiCodePage.h"
#include "FormFileReader.h"

#include <QByteArray>
#include <QString>

#include <functional>

class ItemReader;
class ObjectTable;

using AddLabel = std::function<void(const QString& label)>;

// Reads a form file's items, header then body, on a thread of its own, and inserts the form's row and
// one row per object in file order. Throws Failure naming the file, the line and the item.
void StoreFormObjects(ItemReader& reader, ObjectTable& table);

// Lists the stored rows in OBJNAME order, handing each ObjectLabel to addLabel as it is read.
void ListObjectLabels(ObjectTable& table, const AddLabel& addLabel);

// What the import's reading found beside the rows: whether it met text that may show a code page that does not
// fit (ItemReader::codePageInDoubt), and where the description ended, for checkCodePage.
struct ImportedForm {
    bool codePageInDoubt = false;
    FormFilePlace descriptionEnd;
};

// The whole import of one form file into the database at databasePath, in one transaction: opens the
// form and the table, clears, stores, lists, commits, closes. On a failure the table keeps its rows.
ImportedForm ImportFormFile(const QString& formPath, const QString& databasePath, const AddLabel& addLabel,
                            const AnsiCodePage& codePage = {});
// The same for the form's bytes, read already (readWholeFile), as the file at formPath: a command that checks their
// code page too reads the file once.
ImportedForm ImportFormFile(const QByteArray& bytes, const QString& formPath, const QString& databasePath,
                            const AddLabel& addLabel, const AnsiCodePage& codePage = {});
