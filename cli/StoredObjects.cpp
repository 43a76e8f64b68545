#include "StoredObjects.h"

#include "ObjectTable.h"

std::vector<ObjectRow> ReadObjectsInStoredOrder(const QString& databasePath) {
    ObjectTable table(databasePath);
    std::vector<ObjectRow> rows;
    ResultSet result = table.ListObjectsInStoredOrder();
    for (; !result.atEnd(); result.moveNext())
        rows.push_back(result.objectRow());
    result.close();
    table.close();
    return rows;
}
