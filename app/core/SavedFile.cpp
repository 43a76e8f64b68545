#include "SavedFile.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QSaveFile>

void saveFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure(Failure::PathFileAccess,
                      QCoreApplication::translate("fenwold-core", "ファイルに書き込めませんでした: %1").arg(path));
}
