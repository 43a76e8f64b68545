#pragma once

#include "AnsiCodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// How the text of a code page looks, for the judgement of decoded text.
enum class CodePageScript { Japanese, Korean, Chinese, Western, Unicode, Other };
CodePageScript scriptOfCodePage(const QByteArray& name);

// Whether a run of decoded characters beyond ASCII, between ASCII ones, may show that the code page does not fit:
// a character that did not decode (U+FFFD), or text unlikely in it. Cheap enough for the reading itself, which so
// tells whether checkCodePage is worth its time.
bool runMayMisfit(QStringView run, CodePageScript script);

// The common code pages VB projects are saved in, as Qt's decoders name them: those --encoding suggests.
QStringList commonCodePageNames();

// A code page that does not fit a VB file: the first line of names, captions or paths that it does not read
// cleanly, and the common code pages that do, the likeliest first.
struct CodePageMismatch {
    // The code page the line was read in: the one given, or UTF-8 after a byte-order mark.
    QString codePage;
    int64_t line = 0;
    // Bytes that do not decode at all; else the text is unlikely in the code page (half-width katakana alone
    // between other characters in CP932, runs of accented letters in windows-1252).
    bool undecodable = false;
    QStringList likely;
};

// Looks at each line of a project that holds a byte above ASCII. None when each decodes cleanly and looks like the
// code page's own text. A file with a UTF-8 byte-order mark is checked as UTF-8, as it is read. An unlikely text
// counts only when another common code page reads the line cleanly. The whole file is looked at: a project has no
// code, and a form whose reading failed has no known end of its description.
std::optional<CodePageMismatch> checkCodePage(QByteArrayView bytes, const AnsiCodePage& codePage);
// The same for a form's description, to where its reading found the description's end (FormFileReader::
// descriptionEnd): the byte offset of the item that ends it, counted from the file's first byte, or where the
// reading could tell no byte offset (-1, as in ISO-2022) the start of its line (from 1). The code after it is the
// program's, not the form's, and is not looked at.
std::optional<CodePageMismatch> checkCodePage(QByteArrayView bytes, const AnsiCodePage& codePage,
                                              qsizetype descriptionEnd, int64_t descriptionLine);

// The notice for the user: the file, the line, the code page and those to try.
QString codePageNotice(const QString& fileName, const CodePageMismatch& mismatch);
