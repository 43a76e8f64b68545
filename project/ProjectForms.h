#pragma once

#include "AnsiCodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <unordered_map>

// Reading a VB project file's form entries, with the Windows paths it holds mapped onto this system.

// Everything up to and including the last "/" of the chosen path; the whole path when it has none.
QString ProjectDirectory(const QString& projectPath);

// The form path for a relative path from the project file: each "\" becomes "/", and each part below
// the project directory is matched to an entry of its folder, exactly first, else case-insensitively
// (the first such name in code-unit order), as Windows would find it. Where a part matches nothing the
// path stays as written. Each folder is listed once, on first use, and kept for the resolver's life;
// no path is asked of the file system one by one.
class FormPathResolver {
public:
    struct Resolution {
        QString path;
        // True when every named part matched an entry, the last one included; false for a path that
        // stays as written, and for one that ends in a folder step ("", "." or "..").
        bool found = false;
    };

    FormPathResolver();
    ~FormPathResolver();
    FormPathResolver(const FormPathResolver&) = delete;
    FormPathResolver& operator=(const FormPathResolver&) = delete;

    Resolution resolve(const QString& projectDirectory, QStringView relativePath);

private:
    class Folder;
    // A folder as reached through the parts written before a path's last separator: its path as
    // found, ending in "/", or no folder when a part matches nothing.
    struct Reached {
        Folder* folder = nullptr;
        QString found;
    };
    Folder& top(const QString& projectDirectory);
    const Reached& reach(const QString& projectDirectory, QStringView folderPart);

    std::unordered_map<QString, std::unique_ptr<Folder>> m_tops;
    // The folders reached from m_reachedFor, by the parts as written.
    QString m_reachedFor;
    std::unordered_map<QString, Reached> m_reached;
    const Reached* m_lastReached = nullptr;
    QStringView m_lastReachedPart;
};

// Ordinal, case-sensitive ascending order by UTF-16 code units (sortByCodeUnits).
void SortFormPaths(QStringList& paths);

struct ProjectFormList {
    // Every form path, sorted.
    QStringList paths;
    // Those of paths that name no file (FormPathResolver::Resolution::found false), in the same order.
    QStringList missing;
    // True when the file holds items and none of them is an entry that VB writes into a project (Type=, Form=,
    // Reference= ...): a form or some other text file.
    bool notProject = false;
};

// Reads the project file and returns its form paths, sorted, with those that are missing. Throws
// Failure when the file cannot be opened or read.
ProjectFormList ReadProjectFormList(const QString& projectPath, const AnsiCodePage& codePage = {});
// The same for the project's bytes, read already (readWholeFile), as the file at projectPath.
ProjectFormList ReadProjectFormList(const QByteArray& bytes, const QString& projectPath,
                                    const AnsiCodePage& codePage = {});

// The paths of ReadProjectFormList.
QStringList ReadProjectFormPaths(const QString& projectPath, const AnsiCodePage& codePage = {});
