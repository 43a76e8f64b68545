#include "ObjectTable.h"

#include "Failure.h"
#include "SqliteConnection.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <array>
#include <optional>

namespace {

const char* const listSql =
    "SELECT OBJTBL.OBJNAME,        OBJTBL.OBJINDEX,        OBJTBL.OBJLEVEL,        OBJTBL.OBJTYPE,"
    "        OBJTBL.OWNEROBJ,        OBJTBL.OWNERINDEX,        OBJTBL.OBJCAPTION,"
    "        OBJTBL.OBJHEIGHT,        OBJTBL.OBJLEFT,        OBJTBL.OBJTOP,"
    "        OBJTBL.OBJWIDTH  FROM OBJTBL ORDER BY OBJNAME ";

// The index on OBJNAME, OBJINDEX holds both columns: the listing reads no row of the table.
const char* const namesSql = "SELECT OBJNAME, OBJINDEX FROM OBJTBL ORDER BY OBJNAME";

// Every row in the order the import stored it; for tools that show the table as it is.
const char* const storedOrderSql =
    "SELECT OBJNAME, OBJINDEX, OBJLEVEL, OBJTYPE, OWNEROBJ, OWNERINDEX, OBJCAPTION, OBJHEIGHT, OBJLEFT, OBJTOP, "
    "OBJWIDTH FROM OBJTBL ORDER BY rowid";

const char* const insertSql = "INSERT INTO OBJTBL (OBJNAME, OBJINDEX, OBJLEVEL, OBJTYPE, OWNEROBJ, OWNERINDEX, "
                              "OBJCAPTION, OBJHEIGHT, OBJLEFT, OBJTOP, OBJWIDTH) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";

const char* const findSql =
    "SELECT OBJTBL1.OBJHEIGHT AS OBJHeight1, OBJTBL1.OBJLEFT AS OBJLeft1, "
    "OBJTBL1.OBJTOP AS OBJTop1, OBJTBL1.OBJWIDTH AS OBJWidth1, "
    "OBJTBL1.OWNEROBJ AS OwnerOBJ, OBJTBL1.OWNERINDEX AS OwnerINDEX, OBJTBL1.OBJTYPE AS OBJType1, "
    "OBJTBL2.OBJTYPE AS OWNERTYPE, OBJTBL2.OBJHEIGHT AS OBJHeight2, "
    "OBJTBL2.OBJLEFT AS OBJLeft2, OBJTBL2.OBJTOP AS OBJTop2, OBJTBL2.OBJWIDTH AS OBJWidth2 "
    "FROM OBJTBL AS OBJTBL1 LEFT OUTER JOIN OBJTBL AS OBJTBL2 "
    "ON OBJTBL1.OWNEROBJ = OBJTBL2.OBJNAME AND OBJTBL1.OWNERINDEX = OBJTBL2.OBJINDEX "
    "WHERE OBJTBL1.OBJNAME = ?1 AND OBJTBL1.OBJINDEX = ?2";

const char* const tableSql = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'OBJTBL' COLLATE NOCASE";

int bindText(sqlite3_stmt* statement, int parameter, const QString& text) {
    // An empty text must stay text: SQLite binds a null pointer as NULL.
    const void* data = text.isEmpty() ? static_cast<const void*>(u"") : static_cast<const void*>(text.utf16());
    return sqlite3_bind_text16(statement, parameter, data, int(text.size() * 2), SQLITE_STATIC);
}

// Binds a row's eleven values, a text through bindText(parameter, text's place in column order).
// SQLite's first failing code, or SQLITE_OK.
template <typename Row, typename BindText> int bindRow(sqlite3_stmt* statement, const Row& row, BindText&& bindText) {
    const int codes[] = {
        bindText(1, 0),
        bindText(2, 1),
        sqlite3_bind_int(statement, 3, row.OBJLEVEL),
        bindText(4, 2),
        bindText(5, 3),
        bindText(6, 4),
        bindText(7, 5),
        sqlite3_bind_int(statement, 8, row.OBJHEIGHT),
        sqlite3_bind_int(statement, 9, row.OBJLEFT),
        sqlite3_bind_int(statement, 10, row.OBJTOP),
        sqlite3_bind_int(statement, 11, row.OBJWIDTH),
    };
    for (const int code : codes) {
        if (code != SQLITE_OK)
            return code;
    }
    return SQLITE_OK;
}

} // namespace

struct ObjectTable::Statements {
    StatementHandle insert;
    // One buffer for every row's UTF-8, the database's own encoding, so that SQLite neither converts
    // nor allocates.
    QByteArray insertTexts;
    QStringEncoder encoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    // Shared with the results that read them; a statement still read by a result is not reused.
    std::shared_ptr<sqlite3_stmt> list;
    std::shared_ptr<sqlite3_stmt> names;
    std::shared_ptr<sqlite3_stmt> find;
};

// One thread at a time uses a table, so SQLite's own locking of every call is left out.
ObjectTable::ObjectTable(const QString& path, std::chrono::milliseconds busyTimeout)
    : m_path(path),
      m_connection(std::make_unique<SqliteConnection>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, busyTimeout)) {
    const QString action = QCoreApplication::translate("fenwold-store", "テーブル OBJTBL の確認");
    const StatementHandle check = m_connection->prepare(tableSql, action);
    const int code = sqlite3_step(check.get());
    if (code == SQLITE_DONE)
        throw Failure(Failure::TableNotFound,
                      QCoreApplication::translate(
                          "fenwold-store", "データベース '%1' にテーブル OBJTBL がありません。fenwold-cli init-db "
                                           "で作ったデータベースに置き換えてください。")
                          .arg(path));
    if (code != SQLITE_ROW)
        throw m_connection->failure(code, action);
    // Preparing every statement now also fails at once on a table that lacks a column.
    m_statements = std::make_unique<Statements>();
    m_statements->insert = m_connection->prepare(insertSql, action);
    m_statements->list = m_connection->prepare(listSql, action);
    m_statements->names = m_connection->prepare(namesSql, action);
    m_statements->find = m_connection->prepare(findSql, action);
}

ObjectTable::~ObjectTable() {
    close();
}

SqliteConnection& ObjectTable::connection() const {
    if (!m_connection)
        throw Failure(
            Failure::ObjectNotSet,
            QCoreApplication::translate("fenwold-store", "データベース '%1' は閉じられています。").arg(m_path));
    return *m_connection;
}

bool ObjectTable::inTransaction() const {
    return m_connection && m_connection->inTransaction();
}

void ObjectTable::begin() {
    connection().run("BEGIN IMMEDIATE", QCoreApplication::translate("fenwold-store", "トランザクションの開始"));
}

void ObjectTable::commit() {
    connection().run("COMMIT", QCoreApplication::translate("fenwold-store", "コミット"));
}

void ObjectTable::rollback() {
    if (connection().inTransaction())
        connection().run("ROLLBACK", QCoreApplication::translate("fenwold-store", "ロールバック"));
}

void ObjectTable::close() {
    if (!m_connection)
        return;
    if (m_connection->inTransaction())
        sqlite3_exec(m_connection->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    m_statements.reset();
    m_connection.reset();
}

void ObjectTable::ClearObjects() {
    connection().run("DELETE FROM OBJTBL ", QCoreApplication::translate("fenwold-store", "OBJTBL の全行の削除"));
}

sqlite3_stmt* ObjectTable::insertStatement() const {
    connection();
    return m_statements->insert.get();
}

void ObjectTable::InsertObject(const ObjectRow& row) {
    sqlite3_stmt* statement = insertStatement();
    QByteArray& buffer = m_statements->insertTexts;
    buffer.resize(0);
    if (const std::optional<Utf8Row> utf8 = encodeRow(row, buffer, m_statements->encoder)) {
        InsertObject(*utf8, buffer);
        return;
    }
    const std::array<const QString*, 6> texts = rowTexts(row);
    const int code =
        bindRow(statement, row, [&](int parameter, int text) { return bindText(statement, parameter, *texts[text]); });
    insertBound(code, [&row] { return row.OBJNAME; });
}

void ObjectTable::InsertObject(const Utf8Row& row, const QByteArray& texts) {
    sqlite3_stmt* statement = insertStatement();
    const auto text = [&](int column) {
        return QByteArrayView(texts.constData() + row.bounds[column], row.bounds[column + 1] - row.bounds[column]);
    };
    const int code = bindRow(statement, row, [&](int parameter, int column) {
        // An empty text must stay text: SQLite binds a null pointer as NULL.
        const QByteArrayView bytes = text(column);
        return sqlite3_bind_text(statement, parameter, bytes.isEmpty() ? "" : bytes.data(), int(bytes.size()),
                                 SQLITE_STATIC);
    });
    insertBound(code, [&] { return QString::fromUtf8(text(0)); });
}

void ObjectTable::insertBound(int bound, const std::function<QString()>& name) {
    const SqliteConnection& db = connection();
    sqlite3_stmt* statement = m_statements->insert.get();
    const int code = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
    if (code != SQLITE_DONE) {
        const Failure failure =
            db.failure(code, QCoreApplication::translate("fenwold-store", "OBJTBL への行 %1 の追加").arg(name()));
        sqlite3_reset(statement);
        throw failure;
    }
    sqlite3_reset(statement);
}

std::shared_ptr<sqlite3_stmt> ObjectTable::reuse(std::shared_ptr<sqlite3_stmt>& cached, const char* sql,
                                                 const QString& action) {
    const SqliteConnection& db = connection();
    if (cached.use_count() > 1)
        return db.prepare(sql, action);
    sqlite3_reset(cached.get());
    return cached;
}

ResultSet ObjectTable::ListObjects() {
    return ResultSet(reuse(m_statements->list, listSql, QCoreApplication::translate("fenwold-store", "OBJTBL の一覧")),
                     m_path);
}

ResultSet ObjectTable::ListObjectNames() {
    return ResultSet(
        reuse(m_statements->names, namesSql, QCoreApplication::translate("fenwold-store", "OBJTBL の一覧")), m_path);
}

ResultSet ObjectTable::ListObjectsInStoredOrder() {
    return ResultSet(
        connection().prepare(storedOrderSql, QCoreApplication::translate("fenwold-store", "OBJTBL の一覧")), m_path);
}

ResultSet ObjectTable::FindObjectWithOwner(const QString& name, const QString& index) {
    const QString action = QCoreApplication::translate("fenwold-store", "OBJTBL の検索 (%1, %2)").arg(name, index);
    std::shared_ptr<sqlite3_stmt> statement = reuse(m_statements->find, findSql, action);
    int code = bindText(statement.get(), 1, name);
    if (code == SQLITE_OK)
        code = bindText(statement.get(), 2, index);
    if (code != SQLITE_OK)
        throw connection().failure(code, action);
    return ResultSet(std::move(statement), m_path);
}
