#pragma once

#include "FormLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The resize procedure found in a form file: from the start of its Sub line to the end of its End Sub line.
struct ResizeProcedureSpan {
    // Byte offsets: where the Sub line starts, and past the End Sub line's line end (if it has one).
    qsizetype begin = 0;
    qsizetype end = 0;
    // The line of the Sub statement, from 1.
    int64_t line = 0;
    // Its lines, Sub to End Sub, decoded, without line ends.
    QStringList lines;
    // Whether statements stand after a colon on the Sub line or before one on the End Sub line, which no
    // procedure of Fenwold's has.
    bool statementsOnOuterLines = false;
};

// Where a form file's code begins and what it holds of the resize procedure.
struct CodeSection {
    // Byte offset of the first line after the Attribute lines that follow the form's description.
    qsizetype begin = 0;
    std::optional<ResizeProcedureSpan> procedure;
    // The line of every declaration of a procedure of that name, however it is spelled: more than one, or one
    // that is not the procedure found, and VB refuses the form ("Ambiguous name detected").
    std::vector<int64_t> declarationLines;
    // The file's line end: CR LF, or LF when the file has LF and no CR LF.
    QByteArray lineEnd;
    // The code page the file's text is in: UTF-8 after a UTF-8 byte-order mark, else the one it was read in.
    QByteArray codePage;
    // readableCodeSection only: why the code could not be placed, findCodeSection's failure; empty when it was.
    QString unreadable;
};

// Finds the code section after the layout's description (FormLayout::descriptionEnd, read from the same bytes) and
// its Attribute lines, and in it the first procedure of that name (Form_Resize, MDIForm_Resize), matched as VB reads
// it: any letter case, Private, Public or Friend, Static, blanks, no parentheses or empty ones, line continuations
// inside the declaration, a comment (' or Rem) or statements after a colon on the Sub line, and statements before a
// colon on the End Sub line. Throws Failure::InvalidFileFormat for a file without Attribute lines (VB writes VB_Name
// into every form), for a code page in which the reading could not place them, and for a procedure without End Sub.
CodeSection findCodeSection(const QByteArray& bytes, const FormLayout& layout, const QString& procedureName);

// findCodeSection's declarationLines alone, without decoding the procedure's lines; the same failures.
std::vector<int64_t> declarationLines(const QByteArray& bytes, const FormLayout& layout, const QString& procedureName);

// The same for a reader that goes on without the code: a section that cannot be read (no End Sub, a form cut before
// its Attribute lines) is one without a procedure, in CR LF and the code page the form was read in, saying why.
CodeSection readableCodeSection(const QByteArray& bytes, const FormLayout& layout);
