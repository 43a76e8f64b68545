#include "BenchDatabase.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

BenchDatabase::BenchDatabase(const QString& path) {
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open " + path.toStdString() + ": " + message);
    }
}

BenchDatabase::~BenchDatabase() {
    sqlite3_close(m_db);
}

void BenchDatabase::create(const QString& path) {
    QFile schema(QStringLiteral(FENWOLD_SCHEMA_FILE));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("the schema file is missing");
    QFile::remove(path);
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_close(db);
    if (code != SQLITE_OK)
        throw std::runtime_error("cannot create " + path.toStdString());
    BenchDatabase(path).exec(schema.readAll().constData());
}

void BenchDatabase::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

void BenchDatabase::expect(int code, int expected) const {
    if (code != expected)
        throw std::runtime_error(sqlite3_errmsg(m_db));
}

BenchStatement::BenchStatement(BenchDatabase& db, const char* sql) {
    db.expect(sqlite3_prepare_v2(db.handle(), sql, -1, &m_statement, nullptr), SQLITE_OK);
}

BenchStatement::~BenchStatement() {
    sqlite3_finalize(m_statement);
}
