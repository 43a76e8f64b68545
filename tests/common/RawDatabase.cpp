/*
 * Holds one SQLite connection from constructor to destructor and turns SQLite's error codes into
 * exceptions.
 */
#include "RawDatabase.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

RawDatabase::RawDatabase(const QString& path, bool create) {
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        // The text belongs to the connection, so it is copied before the close. The close is
        // needed here because the destructor does not run when a constructor throws.
        const std::string message = sqlite3_errmsg(m_db);
        sqlite3_close(m_db);
        throw std::runtime_error(message);
    }
}

RawDatabase::~RawDatabase() {
    sqlite3_close(m_db);
}

void RawDatabase::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        // sqlite3_exec allocates the text and leaves freeing it to the caller.
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}
