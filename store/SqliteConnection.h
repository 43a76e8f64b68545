#pragma once

#include "Failure.h"
#include "SqliteHandles.h"

#include <QString>

#include <chrono>

// One open SQLite connection to the file at a path, with the path in every failure. Internal to the store.
class SqliteConnection {
public:
    // Opens path with SQLite's open flags; a busy connection waits up to busyTimeout before failing as locked.
    // SQLite reads the file only at the first statement, so a file that is no database fails there.
    SqliteConnection(const QString& path, int flags, std::chrono::milliseconds busyTimeout);

    sqlite3* handle() const { return m_db.get(); }
    const QString& path() const { return m_path; }
    // False when no transaction is open, also after SQLite ended one by itself on an error.
    bool inTransaction() const;

    StatementHandle prepare(const char* sql, const QString& action) const;
    // Runs a statement that returns no rows.
    void run(const char* sql, const QString& action) const;
    // Runs every statement of a script, such as the schema.
    void runScript(const char* sql, const QString& action) const;
    // The Failure for a return code of this connection.
    Failure failure(int code, const QString& action) const;

private:
    QString m_path;
    ConnectionHandle m_db;
};
