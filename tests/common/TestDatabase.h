#pragma once

#include "ObjectRow.h"

#include <QString>
#include <QTemporaryDir>

#include <vector>

// A db.mdb made from the project's schema in a fresh temporary folder.
class TestDatabase {
public:
    TestDatabase();
    const QString& path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

    // Every stored row, in the order stored (rowid), read with SQLite directly.
    std::vector<ObjectRow> rows() const;
    // Fills the table with these rows directly, bypassing the program.
    void setRows(const std::vector<ObjectRow>& rows);
    // Runs one constant SQL statement directly.
    void exec(const QString& sql);

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A row built in one line for the tables of the tests.
ObjectRow makeRow(const QString& name, const QString& index, int level, const QString& type, const QString& ownerObj,
                  const QString& ownerIndex, const QString& caption, int height, int left, int top, int width);

namespace QTest {
char* toString(const ObjectRow& row);
}
