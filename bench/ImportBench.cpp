// Import: a whole form import, listing included, against the very same rows inserted with one bare
// prepared statement in one transaction and read back ordered by name. ImportNotice: the import as
// fenwold-cli runs it, with the check of the form's code page, against the import alone.
#include "BenchDatabase.h"
#include "BenchSupport.h"
#include "CodePageCheck.h"
#include "FileSystemTime.h"
#include "FormImport.h"
#include "ItemReader.h"

#include <QStringList>

#include <sqlite3.h>

#include <map>
#include <vector>

namespace {

// The rows our import stored, held as a reader hands them over: one after the other in one block, each cell a
// number or the length of its text in `texts`, read in order; ours reads its form in order too, where 1.1 million
// strings of their own (100,000 rows) would scatter the baseline's reads over the heap.
struct StoredRows {
    struct Cell {
        sqlite3_int64 number = 0; // the text's length when not integer
        bool integer = false;
    };
    int columns = 0;
    std::vector<Cell> cells;
    std::string texts;

    size_t count() const { return columns == 0 ? 0 : cells.size() / size_t(columns); }
};

struct ImportCase {
    QString formPath;
    QString oursDatabase;
    QString baselineDatabase;
    StoredRows rows;
};

StoredRows storedRows(const QString& databasePath) {
    BenchDatabase db(databasePath);
    BenchStatement select(db, "SELECT * FROM OBJTBL ORDER BY rowid");
    sqlite3_stmt* s = select.handle();
    StoredRows rows;
    rows.columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < rows.columns; ++c) {
            StoredRows::Cell cell;
            cell.integer = sqlite3_column_type(s, c) == SQLITE_INTEGER;
            if (cell.integer) {
                cell.number = sqlite3_column_int64(s, c);
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                cell.number = sqlite3_column_bytes(s, c);
                rows.texts.append(text, size_t(cell.number));
            }
            rows.cells.push_back(cell);
        }
    }
    return rows;
}

// The form, the two databases and the rows of one size, made on first use: the rows are those our
// import stores, so both sides write exactly the same.
const ImportCase& importCase(int objects) {
    static std::map<int, ImportCase> made;
    auto it = made.find(objects);
    if (it != made.end())
        return it->second;
    ImportCase c;
    c.formPath = importFormFile(objects);
    c.oursDatabase = workFile(QStringLiteral("ours-%1.mdb").arg(objects));
    c.baselineDatabase = workFile(QStringLiteral("baseline-%1.mdb").arg(objects));
    BenchDatabase::create(c.oursDatabase);
    BenchDatabase::create(c.baselineDatabase);
    ImportFormFile(c.formPath, c.oursDatabase, [](const QString&) {});
    c.rows = storedRows(c.oursDatabase);
    check(int(c.rows.count()) == objects,
          "the import stored " + std::to_string(c.rows.count()) + " rows, not " + std::to_string(objects));
    return made.emplace(objects, std::move(c)).first->second;
}

void finish(benchmark::State& state, const QStringList& labels, int objects) {
    check(labels.size() == objects,
          "listed " + std::to_string(labels.size()) + " labels, not " + std::to_string(objects));
    state.counters["n"] = objects;
}

void ours(benchmark::State& state) {
    const int objects = int(state.range(0));
    const ImportCase& c = importCase(objects);
    QStringList labels;
    const FileSystemTime before = fileSystemTimeSoFar();
    for (auto _ : state) {
        labels.clear();
        ImportFormFile(c.formPath, c.oursDatabase, [&labels](const QString& label) { labels.append(label); });
    }
    reportFileSystemTime(state, before);
    finish(state, labels, objects);
}

void insertRows(BenchDatabase& db, const StoredRows& rows) {
    BenchStatement insert(db, "INSERT INTO OBJTBL VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* s = insert.handle();
    const char* text = rows.texts.data();
    for (size_t at = 0; at < rows.cells.size(); at += size_t(rows.columns)) {
        for (int c = 0; c < rows.columns; ++c) {
            const StoredRows::Cell& cell = rows.cells[at + size_t(c)];
            if (cell.integer) {
                sqlite3_bind_int64(s, c + 1, cell.number);
            } else {
                sqlite3_bind_text(s, c + 1, text, int(cell.number), SQLITE_STATIC);
                text += cell.number;
            }
        }
        db.expect(sqlite3_step(s), SQLITE_DONE);
        sqlite3_reset(s);
    }
}

void listRows(BenchDatabase& db, QStringList& labels) {
    static const QByteArray noneMark = QStringLiteral("無し").toUtf8();
    BenchStatement list(db, "SELECT * FROM OBJTBL ORDER BY OBJNAME");
    sqlite3_stmt* s = list.handle();
    while (sqlite3_step(s) == SQLITE_ROW) {
        QString label =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0));
        const QByteArrayView index(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                   sqlite3_column_bytes(s, 1));
        if (index != noneMark)
            label += QLatin1Char('(') + QString::fromUtf8(index) + QLatin1Char(')');
        labels.append(label);
    }
}

void baseline(benchmark::State& state) {
    const int objects = int(state.range(0));
    const ImportCase& c = importCase(objects);
    QStringList labels;
    const FileSystemTime before = fileSystemTimeSoFar();
    for (auto _ : state) {
        labels.clear();
        BenchDatabase db(c.baselineDatabase);
        db.exec("BEGIN");
        db.exec("DELETE FROM OBJTBL");
        insertRows(db, c.rows);
        listRows(db, labels);
        db.exec("COMMIT");
    }
    reportFileSystemTime(state, before);
    finish(state, labels, objects);
}

// The import's CP932 captions and names decode cleanly and look Japanese: no notice.
void withNotice(benchmark::State& state) {
    const int objects = int(state.range(0));
    const ImportCase& c = importCase(objects);
    QStringList labels;
    bool noticed = false;
    const FileSystemTime before = fileSystemTimeSoFar();
    for (auto _ : state) {
        labels.clear();
        const QByteArray bytes = readWholeFile(c.formPath);
        const ImportedForm imported = ImportFormFile(bytes, c.formPath, c.oursDatabase,
                                                     [&labels](const QString& label) { labels.append(label); });
        noticed = imported.codePageInDoubt &&
                  checkCodePage(bytes, AnsiCodePage(), imported.descriptionEnd.begin, imported.descriptionEnd.line)
                      .has_value();
    }
    reportFileSystemTime(state, before);
    check(!noticed, "the check noticed the form's own code page");
    finish(state, labels, objects);
}

} // namespace

void registerImport(const BenchOptions& options) {
    const std::vector<int64_t> sizes(options.importSizes.begin(), options.importSizes.end());
    registerPair(options, "Import", ours, baseline, sizes, 0, ManyPairs);
    registerPair(options, "ImportNotice", withNotice, ours, sizes, 0, ManyPairs);
}
