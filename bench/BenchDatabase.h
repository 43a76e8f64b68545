#pragma once

#include <QString>

#include <string>

struct sqlite3;
struct sqlite3_stmt;

// A bare SQLite connection for the benchmarks' own setup and baselines. Throws std::runtime_error
// with SQLite's message on every failure.
class BenchDatabase {
public:
    // Opens an existing database file.
    explicit BenchDatabase(const QString& path);
    ~BenchDatabase();
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

    // A new database file at path, in place of any old one, holding OBJTBL from the project's schema.
    static void create(const QString& path);

    sqlite3* handle() const { return m_db; }
    void exec(const char* sql);
    // Throws unless code is the expected one.
    void expect(int code, int expected) const;

private:
    sqlite3* m_db = nullptr;
};

// A prepared statement, finalized on destruction.
class BenchStatement {
public:
    BenchStatement(BenchDatabase& db, const char* sql);
    ~BenchStatement();
    BenchStatement(const BenchStatement&) = delete;
    BenchStatement& operator=(const BenchStatement&) = delete;

    sqlite3_stmt* handle() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
};
