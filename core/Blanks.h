#pragma once

#include <QString>

// The text without the blanks (space characters) at both ends; other white space stays, as VB's Trim.
inline QStringView trimmedBlanks(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

inline QString trimBlanks(QStringView text) {
    return trimmedBlanks(text).toString();
}
