#pragma once

#include "ObjectRow.h"

#include <QString>

#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// A result of ListObjects or FindObjectWithOwner, read one row at a time by column name.
// Reading a null as text or as a number throws Failure (94, invalid use of Null); a stored integer
// outside 32 bits throws Failure::Overflow. Finalized on destruction.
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
    int32_t integer(const char* column) const;
    // The current row of a ListObjects result as a record.
    ObjectRow objectRow() const;
    void close();

private:
    friend class ObjectTable;
    ResultSet(sqlite3* db, sqlite3_stmt* statement, QString path);
    int columnIndex(const char* column) const;
    void step();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_path;
    bool m_atEnd = true;
};

// OBJTBL in db.mdb, an SQLite file. Opened per command, for reading and writing, shared; never
// created. Every failure is a Failure whose description names the path.
class ObjectTable {
public:
    // db.mdb in the directory of the running executable.
    static QString defaultPath();

    // Opens an existing database that holds OBJTBL. Throws Failure when the file is missing, is no
    // SQLite database (a Jet file is named as such), lacks OBJTBL, or stays locked past the timeout.
    explicit ObjectTable(const QString& path);
    // Rolls back an open transaction and closes; never throws.
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    const QString& path() const { return m_path; }

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }
    // Closes the database; the destructor does it when this was not called.
    void close();

    void ClearObjects();
    void InsertObject(const ObjectRow& row);
    // Every row, all eleven columns, ascending by OBJNAME.
    ResultSet ListObjects();
    // The rows with that OBJNAME and OBJINDEX joined with their owner: columns OBJHeight1, OBJLeft1,
    // OBJTop1, OBJWidth1, OwnerOBJ, OwnerINDEX, OWNERTYPE, OBJHeight2, OBJLeft2, OBJTop2, OBJWidth2;
    // the owner's columns are null when no owner row matches.
    ResultSet FindObjectWithOwner(const QString& name, const QString& index);

private:
    struct Connection;
    struct Statements;
    QString m_path;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Statements> m_statements;
    bool m_inTransaction = false;
};

// Rolls back in its destructor unless committed.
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
