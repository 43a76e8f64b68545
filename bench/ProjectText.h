#pragma once

#include <QString>

// Writes a VB6 project file (.vbp, CP932, CR LF) into directory with `forms` Form= entries in a
// scrambled order, a quarter of them with Japanese file names, most below a Forms\ folder, among
// the usual references, modules, classes and settings; each form file is created, empty, under the
// name the entry gives, so every path is found as written. Returns the project file's path.
// Throws std::runtime_error when a file cannot be written.
QString writeProject(const QString& directory, int forms);

// The relative path of form number i as the project writes it, with "\" between folders.
QString projectFormEntry(int i);
