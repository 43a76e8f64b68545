#include "FuzzChecks.h"

#include "Failure.h"
#include "ApplyToBytes.h"
#include "FormObjects.h"
#include "FormImport.h"
#include "ItemReader.h"
#include "ObjectTable.h"
#include "ProjectForms.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

void require(bool holds, const char* promise) {
    if (!holds)
        broken(promise);
}

// CR LF, a lone CR and a lone LF each end one line; no CP932 or UTF-8 byte past the first is one of them.
int64_t lineEnds(const QByteArray& bytes) {
    int64_t ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++ends;
    }
    return ends;
}

std::vector<ObjectRow> importedRows(const QByteArray& bytes) {
    ItemReader reader(bytes, QStringLiteral("fuzz.frm"));
    std::vector<ObjectRow> rows;
    ReadFormObjects(reader, [&rows](const ObjectRow& row) { rows.push_back(row); });
    return rows;
}

} // namespace

QString FuzzFolder() {
    static QTemporaryDir dir;
    require(dir.isValid(), "a temporary folder can be made");
    return dir.path();
}

void CheckItemReading(const QByteArray& bytes) {
    ItemReader reader(bytes, QStringLiteral("fuzz.frm"));
    qsizetype items = 0;
    int64_t lastLine = 0;
    const int64_t lines = lineEnds(bytes) + 1;
    try {
        while (!reader.AtEnd()) {
            const QString item = reader.ReadItem();
            require(!item.contains(QLatin1Char('\r')) && !item.contains(QLatin1Char('\n')),
                    "an item never holds a line end");
            require(reader.itemLine() >= lastLine && reader.itemLine() >= 1, "item lines never go back");
            require(reader.itemLine() <= lines, "a line end counts once, also across the reader's chunks");
            lastLine = reader.itemLine();
            require(++items <= bytes.size() + 1, "each item takes at least one byte");
        }
    } catch (const Failure&) {
        broken("a reader that is not at its end reads an item");
    }
    try {
        reader.ReadItem();
    } catch (const Failure& failure) {
        require(failure.number() == Failure::InputPastEnd, "reading past the end is input past end");
        require(failure.description().contains(QStringLiteral("fuzz.frm")), "the failure names the file");
        reader.Close();
        return;
    }
    broken("reading past the end fails");
}

void CheckProjectReading(const QByteArray& bytes, const QString& projectPath) {
    {
        QFile file(projectPath);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the project file can be written");
        require(file.write(bytes) == bytes.size(), "the project file is written whole");
    }
    QStringList paths;
    try {
        paths = ReadProjectFormPaths(projectPath);
    } catch (const Failure&) {
        return;
    }
    const QString directory = ProjectDirectory(projectPath);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        require(paths[i].startsWith(directory), "a form path lies below the project's directory");
        require(i == 0 || QStringView(paths[i - 1]).compare(paths[i]) <= 0, "the form paths come sorted");
    }
}

void CheckFormImport(const QByteArray& bytes, ObjectTable& table, const ObjectRow& kept) {
    try {
        Transaction transaction(table);
        table.ClearObjects();
        ItemReader reader(bytes, QStringLiteral("fuzz.frm"));
        StoreFormObjects(reader, table);
        qsizetype labels = 0;
        ListObjectLabels(table, [&labels](const QString&) { ++labels; });
        qsizetype rows = 0;
        for (ResultSet result = table.ListObjects(); !result.atEnd(); result.moveNext())
            ++rows;
        require(labels == rows && rows >= 1, "a stored form lists one label per row, its own row included");
    } catch (const Failure&) {
    }
    ResultSet result = table.ListObjects();
    require(!result.atEnd() && result.objectRow() == kept, "the roll back brings the kept row back");
    result.moveNext();
    require(result.atEnd(), "the roll back leaves the kept row alone");
}

void CheckApply(const QByteArray& bytes) {
    std::vector<ObjectRow> before;
    try {
        before = importedRows(bytes);
    } catch (const Failure&) {
        return;
    }
    for (const bool replace : {false, true}) {
        ApplyChoices choices;
        choices.replace = replace;
        AppliedBytes applied;
        try {
            applied = applyToBytes(bytes, QStringLiteral("fuzz.frm"), choices);
        } catch (const Failure&) {
            continue;
        }
        if (applied.outcome.state != ApplyState::Changes)
            continue;
        try {
            require(importedRows(applied.bytes) == before, "an applied form imports to the same rows");
            require(applyToBytes(applied.bytes, QStringLiteral("fuzz.frm"), {}).outcome.state == ApplyState::Current,
                    "a second apply changes nothing");
        } catch (const Failure&) {
            broken("an applied form imports and applies again");
        }
    }
}
