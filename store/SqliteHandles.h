#pragma once

#include <sqlite3.h>

#include <memory>

// Owners of raw SQLite handles, so that every way out of a function releases them. Internal to the store.

struct ConnectionCloser {
    // The _v2 close leaves a connection with unfinished statements to close itself when the last one is finalized.
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
