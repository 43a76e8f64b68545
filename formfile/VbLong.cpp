#include "VbLong.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QString>

#include <limits>
#include <optional>

namespace {

[[noreturn]] void typeMismatch() {
    throw Failure(Failure::TypeMismatch, QCoreApplication::translate("fenwold-import", "型が一致しません"));
}

[[noreturn]] void overflow() {
    throw Failure(Failure::Overflow, QCoreApplication::translate("fenwold-import", "オーバーフローしました"));
}

bool isBlankOrTab(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c) {
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

int32_t hexToLong(QStringView digits) {
    if (digits.isEmpty())
        typeMismatch();
    uint64_t value = 0;
    for (QChar c : digits) {
        const int v = hexValue(c);
        if (v < 0)
            typeMismatch();
        value = value * 16 + uint64_t(v);
        if (value > std::numeric_limits<uint32_t>::max())
            overflow();
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// A decimal number as its significant digits and the power of ten of the last one, so that rounding
// works on the exact digits the file holds.
struct Decimal {
    bool negative = false;
    QString digits;
    int64_t exponent = 0;
};

Decimal parseDecimal(QStringView text) {
    Decimal d;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        d.negative = text[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        d.digits.append(text[i]);
        anyDigit = true;
    }
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            d.digits.append(text[i]);
            --d.exponent;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        typeMismatch();
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i == text.size() || !isDigit(text[i]))
            typeMismatch();
        int64_t e = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            e = std::min<int64_t>(e * 10 + (text[i].unicode() - u'0'), 1'000'000'000);
        d.exponent += negativeExponent ? -e : e;
    }
    if (i != text.size())
        typeMismatch();
    return d;
}

int32_t roundToLong(const Decimal& d) {
    qsizetype first = 0;
    while (first < d.digits.size() && d.digits[first] == u'0')
        ++first;
    const QStringView digits = QStringView(d.digits).sliced(first);
    if (digits.isEmpty())
        return 0;
    // Digits past the end of the significant ones (a positive exponent) are zeros.
    const int64_t integerCount = int64_t(digits.size()) + d.exponent;
    if (integerCount > 10)
        overflow();
    int64_t magnitude = 0;
    for (int64_t k = 0; k < integerCount; ++k)
        magnitude = magnitude * 10 + (k < digits.size() ? digits[k].unicode() - u'0' : 0);
    if (integerCount < digits.size() && integerCount >= 0) {
        const int firstFraction = digits[integerCount].unicode() - u'0';
        bool moreFraction = false;
        for (qsizetype k = integerCount + 1; k < digits.size(); ++k)
            moreFraction = moreFraction || digits[k] != u'0';
        if (firstFraction > 5 || (firstFraction == 5 && (moreFraction || magnitude % 2 == 1)))
            ++magnitude;
    }
    const int64_t value = d.negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        overflow();
    return static_cast<int32_t>(value);
}

// Nearly every value in a form file: an optional minus and up to nine digits, which cannot overflow.
std::optional<int32_t> plainInteger(QStringView text) {
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    int32_t value = 0;
    for (const QChar c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return negative ? -value : value;
}

} // namespace

int32_t textToLong(QStringView text) {
    while (!text.isEmpty() && isBlankOrTab(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlankOrTab(text.back()))
        text.chop(1);
    // Tested by hand: nearly every item goes past here, and a case-blind search costs more than the number.
    if (text.size() >= 2 && text[0] == u'&' && (text[1] == u'H' || text[1] == u'h'))
        return hexToLong(text.sliced(2));
    if (const std::optional<int32_t> plain = plainInteger(text))
        return *plain;
    return roundToLong(parseDecimal(text));
}
