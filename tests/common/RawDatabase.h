#pragma once

#include <QString>

struct sqlite3;

// A connection to a database file straight through SQLite, past the program: for making and reading test
// databases, and for the tests that need a second party (holding a lock, making a file the program refuses).
class RawDatabase {
public:
    // Opens path, creating the file when create is set.
    explicit RawDatabase(const QString& path, bool create = false);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs constant SQL; throws std::runtime_error with SQLite's message.
    void exec(const char* sql);
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};
