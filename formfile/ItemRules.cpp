#include "ItemRules.h"

#include "VbLong.h"

#include "Blanks.h"
#include "Failure.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// A plain scan: every item passes through several of these, and the items are short, so Qt's general
// search costs more than it saves.
qsizetype findUnit(QStringView text, char16_t unit, qsizetype from = 0) {
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    const char16_t* const found = std::find(begin + std::min(from, text.size()), end, unit);
    return found == end ? -1 : found - begin;
}

QStringView itemValue(QStringView item) {
    const qsizetype equals = findUnit(item, u'=');
    return equals < 0 ? item : item.sliced(equals + 1);
}

[[noreturn]] void invalidArgument(const QString& reason) {
    throw Failure(
        Failure::InvalidArgument,
        QCoreApplication::translate("fenwold-import", "プロシージャの呼び出し、または引数が不正です (%1)").arg(reason));
}

// Every item of a form file passes these tests: a plain comparison of code units, no general search.
template <size_t N> bool hasPrefix(QStringView item, const char16_t (&prefix)[N]) {
    constexpr qsizetype length = N - 1;
    return item.size() >= length && std::equal(prefix, prefix + length, item.utf16());
}

} // namespace

QStringView itemKeyword(QStringView item) {
    const qsizetype equals = findUnit(item, u'=');
    return equals < 0 ? QStringView() : trimmedBlanks(item.first(equals));
}

bool isBeginItem(QStringView item) {
    return hasPrefix(item, u"Begin ");
}

bool isEndItem(QStringView item) {
    if (!hasPrefix(item, u"End"))
        return false;
    // Tabs count as blanks here as they do before an item.
    return std::all_of(item.begin() + 3, item.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

bool isBeginPropertyItem(QStringView item) {
    return hasPrefix(item, u"BeginProperty");
}

bool isEndPropertyItem(QStringView item) {
    return hasPrefix(item, u"EndProperty");
}

bool isAttributeItem(QStringView item) {
    return hasPrefix(item, u"Attribute");
}

QStringView propertyBlockName(QStringView item) {
    const QStringView rest = trimmedBlanks(item.sliced(std::min<qsizetype>(item.size(), 13)));
    const qsizetype blank = findUnit(rest, u' ');
    return blank < 0 ? rest : rest.first(blank);
}

int clientKeywordIndex(QStringView keyword) {
    // Every keyword of the client area begins so: one test passes the others.
    if (!hasPrefix(keyword, u"Client"))
        return -1;
    for (size_t i = 0; i < std::size(ClientKeywords); ++i)
        if (keyword == ClientKeywords[i])
            return int(i);
    return -1;
}

bool isFormFileStart(QStringView item) {
    return hasPrefix(item, u"VERSION") || hasPrefix(item, u"Begin VB.Form ") || hasPrefix(item, u"Begin VB.MDIForm ");
}

bool isProjectFileStart(QStringView item) {
    return hasPrefix(item, u"Type=");
}

int32_t NumberRule(QStringView item) {
    QStringView value = itemValue(item);
    const qsizetype comment = findUnit(value, u'\'');
    if (comment >= 0)
        value = value.first(comment);
    return textToLong(value);
}

QString CaptionRule(QStringView item) {
    const QString value = trimBlanks(itemValue(item));
    if (value.size() < 2)
        invalidArgument(QCoreApplication::translate("fenwold-import", "キャプションが短すぎます"));
    const qsizetype open = findUnit(value, u'"');
    // Without quotes, which VB never writes, the plain rule: the first and the last character go.
    if (open < 0)
        return value.mid(1, value.size() - 2);
    QString caption;
    for (qsizetype i = open + 1; i < value.size(); ++i) {
        if (value[i] == u'"') {
            if (i + 1 < value.size() && value[i + 1] == u'"') {
                caption.append(u'"');
                ++i;
                continue;
            }
            break;
        }
        caption.append(value[i]);
    }
    return caption;
}

BeginNames BeginRule(QStringView item) {
    const qsizetype start = item.indexOf(u"Begin ") + 6;
    const qsizetype blank = findUnit(item, u' ', start);
    if (blank < 0)
        invalidArgument(QCoreApplication::translate("fenwold-import", "Begin の後にオブジェクト名がありません"));
    BeginNames names{trimBlanks(item.sliced(start, blank - start)), trimBlanks(item.sliced(blank + 1))};
    if (names.type.isEmpty() || names.name.isEmpty())
        invalidArgument(QCoreApplication::translate("fenwold-import", "Begin の後に型とオブジェクト名が必要です"));
    return names;
}
