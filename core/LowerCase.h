#pragma once

#include <QString>

// text.toLower(), without the Unicode tables for text of ASCII alone, as names and code nearly always are.
inline QString lowerCase(const QString& text) {
    QString lower = text;
    for (QChar& c : lower) {
        if (c.unicode() >= 0x80)
            return text.toLower();
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lower;
}
