#include "ProcedureTokens.h"

std::vector<ProcedureToken> tokenizeLine(QStringView line, bool& ok) {
    std::vector<ProcedureToken> tokens;
    ok = true;
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c == u' ' || c == u'\t') {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        ProcedureToken::Kind kind = ProcedureToken::Kind::Symbol;
        if (c.isLetter()) {
            kind = ProcedureToken::Kind::Name;
            while (end < line.size() && (line[end].isLetterOrNumber() || line[end] == u'_'))
                ++end;
        } else if (c >= u'0' && c <= u'9') {
            kind = ProcedureToken::Kind::Number;
            while (end < line.size() && line[end] >= u'0' && line[end] <= u'9')
                ++end;
        } else if (!QStringView(u"().,=<+-*/").contains(c)) {
            ok = false;
            return {};
        }
        tokens.push_back({kind, line.sliced(i, end - i).toString()});
        i = end;
    }
    return tokens;
}
