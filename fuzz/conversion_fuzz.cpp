#include "conversion.h"
#include "fuzzcheck.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

// The text conversions never crash and agree with the rules stated here a second time, in
// the plainest way: a grammar walked by hand and numbers compared as digit strings.

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Digits without their leading zeros ("0" stays "0"); empty when not all are digits.
std::string significant(const QString &digits, bool hex)
{
    std::string s;
    for (QChar c : digits) {
        if (!(hex ? isHexDigit(c) : isDigit(c)))
            return {};
        s += char(c.toUpper().unicode());
    }
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? (s.empty() ? s : "0") : s.substr(first);
}

// Whether the digit string a (no leading zeros) is at most b (no leading zeros).
bool atMost(const std::string &a, const std::string &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a <= b;
}

std::optional<std::int32_t> expectedInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const QString rest = text.mid(i);
    if (rest.isEmpty())
        return std::nullopt;
    QString hex;
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        hex = rest.mid(2);
    else if (rest[0] == u'$' || rest[0] == u'x' || rest[0] == u'X')
        hex = rest.mid(1);
    if (!hex.isNull()) {
        const std::string digits = significant(hex, true);
        if (digits.empty() || !atMost(digits, "FFFFFFFF"))
            return std::nullopt;
        return std::int32_t(std::uint32_t(std::stoul(digits, nullptr, 16)));
    }
    const bool negative = rest[0] == u'-';
    const QString decimal = rest[0] == u'+' || rest[0] == u'-' ? rest.mid(1) : rest;
    const std::string digits = significant(decimal, false);
    if (digits.empty() || !atMost(digits, negative ? "2147483648" : "2147483647"))
        return std::nullopt;
    const long long magnitude = std::stoll(digits);
    return std::int32_t(negative ? -magnitude : magnitude);
}

struct FloatText {
    bool negative = false;
    std::string digits;          // integer and fraction digits, leading zeros removed
    long long pointPosition = 0; // power of ten of the first of `digits`
};

// The grammar: optional sign, digits, optionally the separator and digits (at least one digit
// in all), optionally E or e, an optional sign and at least one digit; nothing else.
std::optional<FloatText> parseFloat(const QString &text, const QString &separator)
{
    FloatText f;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        f.negative = text[i++] == u'-';
    std::string whole;
    std::string fraction;
    while (i < n && isDigit(text[i]))
        whole += char(text[i++].unicode());
    if (QStringView(text).mid(i).startsWith(separator)) {
        i += separator.size();
        while (i < n && isDigit(text[i]))
            fraction += char(text[i++].unicode());
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            negativeExponent = text[i++] == u'-';
        const qsizetype start = i;
        while (i < n && isDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), 100'000'000'000LL);
            ++i;
        }
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    const std::string all = whole + fraction;
    const auto first = all.find_first_not_of('0');
    if (first != std::string::npos) {
        f.digits = all.substr(first);
        f.pointPosition = exponent + (long long)whole.size() - (long long)first - 1;
    }
    return f;
}

void checkTruncation(long double v)
{
    const std::optional<std::int64_t> r = TruncateToInt64(v);
    // -2^63 - 1 and 2^63 are both exact in a 64-bit mantissa.
    const bool inRange = v > -9223372036854775809.0L && v < 9223372036854775808.0L;
    FUZZ_CHECK(r.has_value() == inRange, "TruncateToInt64(%La)", v);
    if (!r)
        return;
    const long double rest = v - (long double)*r;
    FUZZ_CHECK(std::fabs(rest) < 1 && (rest == 0 || std::signbit(rest) == std::signbit(v)),
               "TruncateToInt64(%La) gave %lld", v, (long long)*r);
}

void checkFloat(const QString &text, const QString &separator)
{
    const std::optional<long double> value = TextToFloat(text, separator);
    const std::optional<FloatText> expected = parseFloat(text, separator);
    if (!expected) {
        FUZZ_CHECK(!value, "TextToFloat(\"%s\") took a text outside the grammar",
                   text.toUtf8().constData());
        return;
    }
    if (expected->digits.empty()) {
        FUZZ_CHECK(value && *value == 0 && std::signbit(*value) == expected->negative);
        return;
    }
    const long long e = expected->pointPosition;
    if (e > 4932) {
        FUZZ_CHECK(!value, "\"%s\" is too large for any value", text.toUtf8().constData());
        return;
    }
    if (e < -4952) {
        FUZZ_CHECK(value && *value == 0 && std::signbit(*value) == expected->negative);
        return;
    }
    if (e > 4931 || e < -4900) // near the ends of the range only the sign is certain
        return;
    FUZZ_CHECK(value && std::isfinite(*value) && std::signbit(*value) == expected->negative);
    // Up to 19 leading digits are exact in a 64-bit mantissa; the rest can move the value by
    // less than one part in 10^18.
    const std::string lead = expected->digits.substr(0, 19);
    const long double mantissa = std::stold(lead);
    const long double approx =
        mantissa * std::pow(10.0L, (long double)(e - (long long)lead.size() + 1));
    const long double magnitude = std::fabs(*value);
    FUZZ_CHECK(std::fabs(magnitude - approx) <= approx * 1e-15L, "\"%s\" gave %Lg, about %Lg",
               text.toUtf8().constData(), magnitude, approx);
    checkTruncation(*value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    // Latin-1 reaches every character the rules name; UTF-16 adds everything else.
    const QString text =
        (mode & 1)
            ? QString::fromUtf16(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2))
            : QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));

    const std::optional<std::int32_t> integer = TextToInteger(text);
    const std::optional<std::int32_t> expected = expectedInteger(text);
    FUZZ_CHECK(integer == expected, "TextToInteger(\"%s\"): %s%d, expected %s%d",
               text.toUtf8().constData(), integer ? "" : "none ", integer.value_or(0),
               expected ? "" : "none ", expected.value_or(0));

    static const QString separators[] = {QStringLiteral("."), QStringLiteral(","),
                                         QString(QChar(0x066B)), QStringLiteral("::")};
    checkFloat(text, separators[(mode >> 1) & 3]);

    if (size >= sizeof(long double)) {
        long double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkTruncation(raw);
    }

    FUZZ_CHECK(InvalidIntegerMessage(text) ==
               QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"));
    FUZZ_CHECK(InvalidFloatMessage(text) ==
               QStringLiteral("'") + text +
                   QStringLiteral("' is not a valid floating point value"));
    return 0;
}
