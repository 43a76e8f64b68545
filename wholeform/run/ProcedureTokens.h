#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// One token of a line of VB code: a name (letters, digits and "_", starting with a letter), a whole
// number, or one of the symbols ( ) . , = < + - * /.
struct ProcedureToken {
    enum class Kind { Name, Number, Symbol };
    Kind kind;
    QString text;
};

// The tokens of one line, blanks between them dropped. A character that starts no token gives nothing
// and sets ok to false.
std::vector<ProcedureToken> tokenizeLine(QStringView line, bool& ok);
