#include "FormImport.h"

#include "FailureAtItem.h"
#include "ReadAhead.h"

#include "ItemReader.h"
#include "ObjectLabel.h"
#include "ObjectTable.h"

namespace {

// Reads on a thread of its own while prepare(), on this thread, readies the table, then inserts the
// rows in file order.
template <typename Prepare> FormFilePlace readAndStore(ItemReader& reader, ObjectTable& table, Prepare&& prepare) {
    const QString fileName = reader.fileName();
    ReadAhead rows(reader);
    prepare();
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
    readAndStore(reader, table, [] {});
}

void ListObjectLabels(ObjectTable& table, const AddLabel& addLabel) {
    ResultSet rows = table.ListObjectNames();
    for (; !rows.atEnd(); rows.moveNext())
        addLabel(ObjectLabel(rows.text(0), rows.text(1)));
    rows.close();
}

namespace {

ImportedForm importInto(ItemReader& reader, const QString& databasePath, const AddLabel& addLabel) {
    ObjectTable table(databasePath);
    // Destroyed before any caller's handler runs, so a failure from here on rolls back first.
    Transaction transaction(table);
    // The form is read while the old rows are deleted.
    const FormFilePlace end = readAndStore(reader, table, [&table] { table.ClearObjects(); });
    ListObjectLabels(table, addLabel);
    transaction.commit();
    table.close();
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
