#include "SqliteFailure.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// An Access file names its engine in the header: bytes 4 to 18 of a Jet or ACE database.
bool isAccessFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray engine = file.read(19).mid(4);
    return engine == "Standard Jet DB" || engine == "Standard ACE DB";
}

QString notADatabase(const QString& path) {
    if (isAccessFile(path))
        return QStringLiteral("'%1' は Access/Jet のデータベース ファイルです。このプログラムでは使えません。"
                              "objtbl.sql から作った SQLite のデータベースに置き換えてください。")
            .arg(path);
    return QStringLiteral("'%1' は SQLite のデータベース ファイルではありません。").arg(path);
}

} // namespace

Failure sqliteFailure(sqlite3* db, int code, const QString& path, const QString& action) {
    const int primary = code & 0xff;
    switch (primary) {
    case SQLITE_CANTOPEN:
        if (!QFileInfo::exists(path))
            return Failure(Failure::FileNotFound,
                           QStringLiteral("データベース ファイル '%1' が見つかりません。").arg(path));
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure(primary,
                       QStringLiteral("データベース '%1' はロックされています (%2)。別のプログラムが使用中です。"
                                      "しばらくしてからもう一度実行してください。")
                           .arg(path, action));
    case SQLITE_NOTADB:
        return Failure(primary, notADatabase(path));
    case SQLITE_READONLY:
        return Failure(primary,
                       QStringLiteral("データベース '%1' は読み取り専用のため書き込めません (%2)。").arg(path, action));
    default:
        break;
    }
    const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    return Failure(primary, QStringLiteral("データベース '%1' で%2に失敗しました: %3").arg(path, action, message));
}
