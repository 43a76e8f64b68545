#pragma once

#include "Failure.h"
#include "ObjectRow.h"
#include "Utf8Row.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class SqliteConnection;
struct sqlite3_stmt;

// A result of ListObjects or FindObjectWithOwner, read one row at a time by column name (without regard
// to case, as DAO's Fields). Reading a null as text or as a number throws Failure (94, invalid use of Null);
// a stored integer outside 32 bits throws Failure::Overflow, a text in an integer column
// Failure::TypeMismatch; an unknown column Failure 3265; reading or moving with no current row Failure 3021.
// Closed on destruction; a result may outlive its table, which then releases the file with the result.
class ResultSet {
public:
    ResultSet(ResultSet&&) noexcept;
    ResultSet& operator=(ResultSet&&) noexcept;
    ~ResultSet();

    // True when no current row is left.
    bool atEnd() const { return m_atEnd; }
    void moveNext();
    bool isNull(const char* column) const;
    QString text(const char* column) const;
    // The same by the column's place in the result, from 0, for a caller that knows its columns.
    QString text(int column) const;
    int32_t integer(const char* column) const;
    // The current row of a ListObjects result as a record.
    ObjectRow objectRow() const;
    void close();

private:
    friend class ObjectTable;
    ResultSet(std::shared_ptr<sqlite3_stmt> statement, QString path);
    // The index of the column in the current row; throws when there is none or no such column.
    int columnIndex(const char* column) const;
    Failure noCurrentRecord(const QString& column) const;
    // column names the column in a failure.
    QString textAt(int index, const char* column) const;
    void step();

    std::shared_ptr<sqlite3_stmt> m_statement;
    QString m_path;
    bool m_atEnd = true;
};

// OBJTBL in db.mdb, an SQLite file. Opened per command, for reading and writing, shared; never
// created. Every failure is a Failure whose description names the path.
class ObjectTable {
public:
    // How long a statement waits for another program's lock before it fails as locked.
    static constexpr std::chrono::milliseconds defaultBusyTimeout{5000};

    // Opens an existing database that holds OBJTBL. Throws Failure when the file is missing (53), is no
    // SQLite database (a Jet file is named as such), lacks OBJTBL (3078), or stays locked past busyTimeout.
    explicit ObjectTable(const QString& path, std::chrono::milliseconds busyTimeout = defaultBusyTimeout);
    // Rolls back an open transaction and closes; never throws.
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    const QString& path() const { return m_path; }

    // Begins a transaction that takes the write lock at once, so a second import waits here, not halfway.
    void begin();
    // A commit that fails (locked past the timeout) leaves the transaction open for rollback.
    void commit();
    // Does nothing when no transaction is open (also when SQLite ended it itself after an error).
    void rollback();
    // SQLite's own state: it may end a transaction itself after an error.
    bool inTransaction() const;
    // Rolls back an open transaction and closes the database; never throws. The destructor does it when this
    // was not called. Any operation after it throws Failure 91.
    void close();

    void ClearObjects();
    void InsertObject(const ObjectRow& row);
    // The same row with its texts in texts, as encodeRow made them.
    void InsertObject(const Utf8Row& row, const QByteArray& texts);
    // Every row, all eleven columns, ascending by OBJNAME without regard to case; rows of equal name
    // (members of one control array) side by side in no fixed order.
    ResultSet ListObjects();
    // OBJNAME and OBJINDEX of every row, in ListObjects' order: read from the index alone.
    ResultSet ListObjectNames();
    // Every row, all eleven columns, in the order stored.
    ResultSet ListObjectsInStoredOrder();
    // The rows with that OBJNAME and OBJINDEX (compared without regard to case; NoneMark finds only rows
    // without index) joined with their owner through OWNEROBJ and OWNERINDEX: columns OBJHeight1, OBJLeft1,
    // OBJTop1, OBJWidth1, OwnerOBJ, OwnerINDEX, OBJType1 (the object's own OBJTYPE), OWNERTYPE, OBJHeight2,
    // OBJLeft2, OBJTop2, OBJWidth2; the owner's columns are null when no owner row matches.
    ResultSet FindObjectWithOwner(const QString& name, const QString& index);

private:
    struct Statements;
    SqliteConnection& connection() const;
    // The insert statement of an open table; throws Failure 91 when closed.
    sqlite3_stmt* insertStatement() const;
    // Steps the bound insert unless binding failed with code bound; name() names the row in a failure.
    void insertBound(int bound, const std::function<QString()>& name);
    std::shared_ptr<sqlite3_stmt> reuse(std::shared_ptr<sqlite3_stmt>& cached, const char* sql, const QString& action);

    QString m_path;
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<Statements> m_statements;
};

// Begins a transaction on the table and rolls it back in its destructor unless committed.
class Transaction {
public:
    explicit Transaction(ObjectTable& table);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    ObjectTable& m_table;
    bool m_done = false;
};
