#pragma once

#include <QString>

// Where db.mdb lives when no --db names one. A program run from its build folder keeps it beside the
// executable, as the build makes it there. An installed one (the package's data folder beside its bin folder)
// or one whose folder cannot be written keeps it in the user's data folder, shared by the program and the CLI.
class DatabaseLocation {
public:
    // programFolder: the executable's folder; userDataFolder: where the user's files of Fenwold go.
    DatabaseLocation(const QString& programFolder, const QString& userDataFolder);
    // Of the running program: its executable's folder and $XDG_DATA_HOME/fenwold (~/.local/share/fenwold).
    static DatabaseLocation ofThisProgram();

    const QString& path() const { return m_path; }
    // Makes the user's data folder when the database lies there; throws Failure when it cannot be made.
    void makeFolder() const;
    // The path, after making the user's data folder and a database from the schema in it when missing (the
    // first use of an installed program). Throws Failure when that cannot be made.
    QString prepared() const;

private:
    QString m_path;
    bool m_inUserDataFolder;
};
