/*
 * Makes a temporary database from the schema file and lets a test read or replace the rows of
 * OBJTBL. The constructor and the methods that touch the file open their own connection and close
 * it on return, so none is held while the program under test uses the file. rows() and setRows()
 * rely on one column order, which makeRow() follows as well.
 */
#include "TestDatabase.h"

#include "RawDatabase.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

#include <stdexcept>

namespace {

QString columnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length, which SQLite gives in bytes: 6 bytes are 3 UTF-16
    // units. A NULL column becomes a null QString.
    const auto* text = reinterpret_cast<const char16_t*>(sqlite3_column_text16(statement, column));
    return text ? QString::fromUtf16(text, sqlite3_column_bytes16(statement, column) / 2) : QString();
}

} // namespace

TestDatabase::TestDatabase() : m_path(m_dir.filePath(QStringLiteral("db.mdb"))) {
    QFile schema(QStringLiteral(FENWOLD_SCHEMA_FILE));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("schema file missing");
    // The unnamed connection closes at the end of this statement, so the file is free when the
    // constructor returns.
    RawDatabase(m_path, true).exec(schema.readAll().constData());
}

void TestDatabase::exec(const QString& sql) {
    RawDatabase(m_path).exec(sql.toUtf8().constData());
}

std::vector<ObjectRow> TestDatabase::rows() const {
    const RawDatabase db(m_path);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db.handle(),
                       "SELECT OBJNAME, OBJINDEX, OBJLEVEL, OBJTYPE, OWNEROBJ, OWNERINDEX, OBJCAPTION, OBJHEIGHT, "
                       "OBJLEFT, OBJTOP, OBJWIDTH FROM OBJTBL ORDER BY rowid",
                       -1, &statement, nullptr);
    std::vector<ObjectRow> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        result.push_back(makeRow(columnText(statement, 0), columnText(statement, 1), sqlite3_column_int(statement, 2),
                                 columnText(statement, 3), columnText(statement, 4), columnText(statement, 5),
                                 columnText(statement, 6), sqlite3_column_int(statement, 7),
                                 sqlite3_column_int(statement, 8), sqlite3_column_int(statement, 9),
                                 sqlite3_column_int(statement, 10)));
    }
    // The statement must go before db does: sqlite3_close refuses to close a connection that still
    // has statements.
    sqlite3_finalize(statement);
    return result;
}

void TestDatabase::setRows(const std::vector<ObjectRow>& rows) {
    RawDatabase db(m_path);
    db.exec("DELETE FROM OBJTBL");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db.handle(), "INSERT INTO OBJTBL VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)", -1,
                       &statement, nullptr);
    for (const ObjectRow& row : rows) {
        const QString texts[] = {row.OBJNAME, row.OBJINDEX, row.OBJTYPE, row.OWNEROBJ, row.OWNERINDEX, row.OBJCAPTION};
        // Parameter numbers count from 1 and are the table's column positions, as the INSERT names
        // no columns. The third and the last four hold numbers and are bound after the loop.
        const int textColumns[] = {1, 2, 4, 5, 6, 7};
        for (int i = 0; i < 6; ++i)
            sqlite3_bind_text16(statement, textColumns[i], texts[i].utf16(), int(texts[i].size() * 2),
                                SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 3, row.OBJLEVEL);
        sqlite3_bind_int(statement, 8, row.OBJHEIGHT);
        sqlite3_bind_int(statement, 9, row.OBJLEFT);
        sqlite3_bind_int(statement, 10, row.OBJTOP);
        sqlite3_bind_int(statement, 11, row.OBJWIDTH);
        sqlite3_step(statement);
        // A statement that has run needs a reset before it can take new values. The reset keeps
        // the old ones, but the next round binds all 11 again.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

ObjectRow makeRow(const QString& name, const QString& index, int level, const QString& type, const QString& ownerObj,
                  const QString& ownerIndex, const QString& caption, int height, int left, int top, int width) {
    return ObjectRow{name, index, level, type, ownerObj, ownerIndex, caption, height, left, top, width};
}

char* QTest::toString(const ObjectRow& row) {
    const QString text = QStringLiteral("{%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11}")
                             .arg(row.OBJNAME, row.OBJINDEX)
                             .arg(row.OBJLEVEL)
                             .arg(row.OBJTYPE, row.OWNEROBJ, row.OWNERINDEX, row.OBJCAPTION)
                             .arg(row.OBJHEIGHT)
                             .arg(row.OBJLEFT)
                             .arg(row.OBJTOP)
                             .arg(row.OBJWIDTH);
    // QTest releases the returned text with delete[], so it must be a copy made by qstrdup and not
    // a pointer into the temporary bytes.
    return qstrdup(text.toUtf8().constData());
}
