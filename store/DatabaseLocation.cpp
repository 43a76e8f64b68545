#include "DatabaseLocation.h"

#include "CreateDatabase.h"
#include "Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QLatin1StringView DatabaseName("db.mdb");

bool isInstalled(const QString& programFolder) {
    return QFileInfo(programFolder + QLatin1Char('/') + QLatin1StringView(FENWOLD_BIN_TO_DATA)).isDir();
}

} // namespace

DatabaseLocation::DatabaseLocation(const QString& programFolder, const QString& userDataFolder)
    : m_inUserDataFolder(isInstalled(programFolder) || !QFileInfo(programFolder).isWritable()) {
    m_path = (m_inUserDataFolder ? userDataFolder : programFolder) + QLatin1Char('/') + DatabaseName;
}

DatabaseLocation DatabaseLocation::ofThisProgram() {
    // Not the per-program data folder: the program and the CLI carry different names but share the table.
    return DatabaseLocation(QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                QStringLiteral("/fenwold"));
}

void DatabaseLocation::makeFolder() const {
    const QString folder = QFileInfo(m_path).path();
    if (m_inUserDataFolder && !QDir().mkpath(folder))
        throw Failure(
            Failure::PathNotFound,
            QCoreApplication::translate("fenwold-store", "データ フォルダー '%1' を作成できません").arg(folder));
}

QString DatabaseLocation::prepared() const {
    if (!m_inUserDataFolder || QFileInfo::exists(m_path))
        return m_path;
    makeFolder();
    try {
        CreateObjectDatabase(m_path);
    } catch (const Failure& failure) {
        // Another run made it meanwhile.
        if (failure.number() != Failure::FileAlreadyExists)
            throw;
    }
    return m_path;
}
