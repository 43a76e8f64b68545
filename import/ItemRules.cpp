#include "ItemRules.h"

#include "VbLong.h"

#include "Blanks.h"
#include "Failure.h"

namespace {

QStringView itemValue(QStringView item) {
    const qsizetype equals = item.indexOf(u'=');
    return equals < 0 ? item : item.sliced(equals + 1);
}

[[noreturn]] void invalidArgument(const QString& reason) {
    throw Failure(Failure::InvalidArgument,
                  QStringLiteral("プロシージャの呼び出し、または引数が不正です (%1)").arg(reason));
}

} // namespace

QStringView itemKeyword(QStringView item) {
    const qsizetype equals = item.indexOf(u'=');
    return equals < 0 ? QStringView() : trimmedBlanks(item.first(equals));
}

bool isBeginItem(QStringView item) {
    return item.startsWith(u"Begin ");
}

bool isEndItem(QStringView item) {
    // Tabs count as blanks here as they do before an item.
    QStringView rest = item;
    while (!rest.isEmpty() && (rest.back() == u' ' || rest.back() == u'\t'))
        rest.chop(1);
    return rest == u"End";
}

bool isBeginPropertyItem(QStringView item) {
    return item.startsWith(u"BeginProperty");
}

bool isEndPropertyItem(QStringView item) {
    return item.startsWith(u"EndProperty");
}

bool isAttributeItem(QStringView item) {
    return item.startsWith(u"Attribute");
}

int32_t NumberRule(QStringView item) {
    QStringView value = itemValue(item);
    const qsizetype comment = value.indexOf(u'\'');
    if (comment >= 0)
        value = value.first(comment);
    return textToLong(value);
}

QString CaptionRule(QStringView item) {
    const QString value = trimBlanks(itemValue(item));
    if (value.size() < 2)
        invalidArgument(QStringLiteral("キャプションが短すぎます"));
    const qsizetype open = value.indexOf(u'"');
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
    const qsizetype blank = item.indexOf(u' ', start);
    if (blank < 0)
        invalidArgument(QStringLiteral("Begin の後にオブジェクト名がありません"));
    BeginNames names{trimBlanks(item.sliced(start, blank - start)), trimBlanks(item.sliced(blank + 1))};
    if (names.type.isEmpty() || names.name.isEmpty())
        invalidArgument(QStringLiteral("Begin の後に型とオブジェクト名が必要です"));
    return names;
}
