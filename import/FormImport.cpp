#include "FormImport.h"

#include "FailureAtItem.h"
#include "ReadAhead.h"

#include "ItemReader.h"
#include "ObjectLabel.h"
#include "ObjectTable.h"

namespace {

// Inserts the rows in file order as the reading thread hands them over.
FormFilePlace storeRows(ReadAhead& rows, ObjectTable& table, const QString& fileName) {
    ReadBatch batch;
    while (rows.next(batch)) {
        for (const ReadRow& read : batch.rows) {
            try {
                table.InsertObject(read.row);
            } catch (const Failure& failure) {
                throw failureAtItem(failure, fileName, read.line, batch.item(read).toString());
            }
        }
    }
    return rows.descriptionEnd();
}

} // namespace

void StoreFormObjects(ItemReader& reader, ObjectTable& table) {
    const QString fileName = reader.fileName();
    ReadAhead rows(reader);
    storeRows(rows, table, fileName);
}

void ListObjectLabels(ObjectTable& table, const AddLabel& addLabel) {
    ResultSet rows = table.ListObjectNames();
    for (; !rows.atEnd(); rows.moveNext())
        addLabel(ObjectLabel(rows.text(0), rows.text(1)));
    rows.close();
}

namespace {

ImportedForm importInto(ItemReader& reader, const QString& databasePath, const AddLabel& addLabel) {
    const QString fileName = reader.fileName();
    FormFilePlace end;
    {
        // The form is read while the table opens and its old rows are deleted; the reading is joined on
        // every way out, after the rollback.
        ReadAhead rows(reader);
        ObjectTable table(databasePath);
        // Destroyed before any caller's handler runs, so a failure from here on rolls back first.
        Transaction transaction(table);
        table.ClearObjects();
        end = storeRows(rows, table, fileName);
        ListObjectLabels(table, addLabel);
        transaction.commit();
        table.close();
    }
    const ImportedForm imported{reader.codePageInDoubt(), end};
    reader.Close();
    return imported;
}

} // namespace

ImportedForm ImportFormFile(const QString& formPath, const QString& databasePath, const AddLabel& addLabel,
                            const AnsiCodePage& codePage) {
    ItemReader reader(formPath, codePage);
    return importInto(reader, databasePath, addLabel);
}

ImportedForm ImportFormFile(const QByteArray& bytes, const QString& formPath, const QString& databasePath,
                            const AddLabel& addLabel, const AnsiCodePage& codePage) {
    ItemReader reader(bytes, formPath, codePage);
    return importInto(reader, databasePath, addLabel);
}
