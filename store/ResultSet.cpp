#include "ObjectTable.h"

#include "SqliteFailure.h"

#include <QCoreApplication>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double lowestInteger = std::numeric_limits<int32_t>::min();
constexpr double highestInteger = std::numeric_limits<int32_t>::max();

Failure nullFailure(const char* column, const QString& path) {
    return Failure(Failure::InvalidUseOfNull,
                   QCoreApplication::translate("fenwold-store",
                                               "Null の使い方が不正です: 列 %1 に値がありません (データベース '%2')。")
                       .arg(QString::fromUtf8(column), path));
}

} // namespace

ResultSet::ResultSet(std::shared_ptr<sqlite3_stmt> statement, QString path)
    : m_statement(std::move(statement)), m_path(std::move(path)) {
    step();
}

ResultSet::ResultSet(ResultSet&& other) noexcept
    : m_statement(std::move(other.m_statement)), m_path(std::move(other.m_path)),
      m_atEnd(std::exchange(other.m_atEnd, true)) {}

ResultSet& ResultSet::operator=(ResultSet&& other) noexcept {
    if (this != &other) {
        close();
        m_statement = std::move(other.m_statement);
        m_path = std::move(other.m_path);
        m_atEnd = std::exchange(other.m_atEnd, true);
    }
    return *this;
}

ResultSet::~ResultSet() {
    close();
}

void ResultSet::close() {
    // The statement may go back to its table for reuse: reset it so that it holds no lock.
    if (m_statement)
        sqlite3_reset(m_statement.get());
    m_statement.reset();
    m_atEnd = true;
}

void ResultSet::step() {
    const int code = sqlite3_step(m_statement.get());
    m_atEnd = code != SQLITE_ROW;
    if (code == SQLITE_ROW || code == SQLITE_DONE)
        return;
    const Failure failure = sqliteFailure(sqlite3_db_handle(m_statement.get()), code, m_path,
                                          QCoreApplication::translate("fenwold-store", "結果の読み込み"));
    close();
    throw failure;
}

void ResultSet::moveNext() {
    if (m_atEnd)
        throw Failure(
            Failure::NoCurrentRecord,
            QCoreApplication::translate("fenwold-store", "カレント レコードがありません (データベース '%1' の結果)。")
                .arg(m_path));
    step();
}

Failure ResultSet::noCurrentRecord(const QString& column) const {
    return Failure(
        Failure::NoCurrentRecord,
        QCoreApplication::translate("fenwold-store", "カレント レコードがありません: 列 %1 (データベース '%2')。")
            .arg(column, m_path));
}

int ResultSet::columnIndex(const char* column) const {
    if (m_atEnd)
        throw noCurrentRecord(QString::fromUtf8(column));
    const int count = sqlite3_column_count(m_statement.get());
    for (int index = 0; index < count; ++index) {
        if (sqlite3_stricmp(sqlite3_column_name(m_statement.get(), index), column) == 0)
            return index;
    }
    throw Failure(Failure::ItemNotFound,
                  QCoreApplication::translate("fenwold-store", "結果に列 %1 がありません (データベース '%2')。")
                      .arg(QString::fromUtf8(column), m_path));
}

bool ResultSet::isNull(const char* column) const {
    return sqlite3_column_type(m_statement.get(), columnIndex(column)) == SQLITE_NULL;
}

QString ResultSet::text(const char* column) const {
    return textAt(columnIndex(column), column);
}

QString ResultSet::text(int column) const {
    if (m_atEnd)
        throw noCurrentRecord(QString::number(column));
    if (column < 0 || column >= sqlite3_column_count(m_statement.get()))
        throw Failure(Failure::ItemNotFound,
                      QCoreApplication::translate("fenwold-store", "結果に列 %1 がありません (データベース '%2')。")
                          .arg(QString::number(column), m_path));
    return textAt(column, sqlite3_column_name(m_statement.get(), column));
}

QString ResultSet::textAt(int index, const char* column) const {
    // ASCII, as most names are, is widened from the stored UTF-8 without SQLite converting the value.
    if (sqlite3_column_type(m_statement.get(), index) == SQLITE_TEXT) {
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), index));
        const int bytes = sqlite3_column_bytes(m_statement.get(), index);
        if (utf8 && std::all_of(utf8, utf8 + bytes, [](char c) { return uchar(c) < 0x80; }))
            return QString::fromLatin1(utf8, bytes);
    }
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement.get(), index));
    if (!text)
        throw nullFailure(column, m_path);
    return QString::fromUtf16(text, sqlite3_column_bytes16(m_statement.get(), index) / 2);
}

int32_t ResultSet::integer(const char* column) const {
    const int index = columnIndex(column);
    sqlite3_stmt* statement = m_statement.get();
    const auto outOfRange = [&] {
        return Failure(Failure::Overflow,
                       QCoreApplication::translate(
                           "fenwold-store",
                           "オーバーフローしました: 列 %1 の値 %2 は 32 ビット整数に収まりません (データベース '%3')。")
                           .arg(QString::fromUtf8(column), text(column), m_path));
    };
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(statement, index);
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            throw outOfRange();
        return int32_t(value);
    }
    case SQLITE_FLOAT: {
        // Rounded to the nearest, halves to even, as VB converts a Double to a Long.
        const double value = std::nearbyint(sqlite3_column_double(statement, index));
        if (!(value >= lowestInteger && value <= highestInteger))
            throw outOfRange();
        return int32_t(value);
    }
    case SQLITE_NULL:
        throw nullFailure(column, m_path);
    default:
        throw Failure(
            Failure::TypeMismatch,
            QCoreApplication::translate("fenwold-store",
                                        "型が一致しません: 列 %1 の値 '%2' は整数ではありません (データベース '%3')。")
                .arg(QString::fromUtf8(column), text(column), m_path));
    }
}

ObjectRow ResultSet::objectRow() const {
    return ObjectRow{text("OBJNAME"),    text("OBJINDEX"),   integer("OBJLEVEL"), text("OBJTYPE"),
                     text("OWNEROBJ"),   text("OWNERINDEX"), text("OBJCAPTION"),  integer("OBJHEIGHT"),
                     integer("OBJLEFT"), integer("OBJTOP"),  integer("OBJWIDTH")};
}
