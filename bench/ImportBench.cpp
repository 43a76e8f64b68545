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

struct Cell {
    bool integer = false;
    sqlite3_int64 number = 0;
    std::string text;
};

using Row = std::vector<Cell>;

struct ImportCase {
    QString formPath;
    QString oursDatabase;
    QString baselineDatabase;
    std::vector<Row> rows;
};

std::vector<Row> storedRows(const QString& databasePath) {
    BenchDatabase db(databasePath);
    BenchStatement select(db, "SELECT * FROM OBJTBL ORDER BY rowid");
    std::vector<Row> rows;
    while (sqlite3_step(select.handle()) == SQLITE_ROW) {
        Row row(sqlite3_column_count(select.handle()));
        for (int c = 0; c < int(row.size()); ++c) {
            row[c].integer = sqlite3_column_type(select.handle(), c) == SQLITE_INTEGER;
            if (row[c].integer)
                row[c].number = sqlite3_column_int64(select.handle(), c);
            else
                row[c].text = reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), c));
        }
        rows.push_back(std::move(row));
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
    check(int(c.rows.size()) == objects,
          "the import stored " + std::to_string(c.rows.size()) + " rows, not " + std::to_string(objects));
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

void insertRows(BenchDatabase& db, const std::vector<Row>& rows) {
    BenchStatement insert(db, "INSERT INTO OBJTBL VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* s = insert.handle();
    for (const Row& row : rows) {
        for (int c = 0; c < int(row.size()); ++c) {
            if (row[c].integer)
                sqlite3_bind_int64(s, c + 1, row[c].number);
            else
                sqlite3_bind_text(s, c + 1, row[c].text.data(), int(row[c].text.size()), SQLITE_STATIC);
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
    registerPair(options, "Import", ours, baseline, {options.importSizes.begin(), options.importSizes.end()});
    registerPair(options, "ImportNotice", withNotice, ours, {options.importSizes.begin(), options.importSizes.end()});
}
