#include "CreateDatabase.h"

#include "Failure.h"
#include "ObjtblSchema.h"
#include "SqliteConnection.h"

#include <QFile>

void CreateObjectDatabase(const QString& path) {
    // Made empty and exclusively first, so that a file appearing meanwhile is never overwritten; SQLite takes an
    // empty file as an empty database.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (file.exists())
            throw Failure(Failure::FileAlreadyExists,
                          QStringLiteral("ファイル '%1' は既に存在します。上書きしません。").arg(path));
        throw Failure(Failure::PathFileAccess,
                      QStringLiteral("データベース '%1' を作成できません: %2").arg(path, file.errorString()));
    }
    file.close();
    try {
        const SqliteConnection db(path, SQLITE_OPEN_READWRITE, std::chrono::milliseconds(0));
        db.runScript(objtblSchema, QStringLiteral("テーブル OBJTBL の作成"));
    } catch (const Failure&) {
        QFile::remove(path);
        throw;
    }
}
