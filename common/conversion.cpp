/*
 * Turns typed text into a 32-bit integer or a long double, and a long double into a 64-bit
 * integer, with an empty optional for failure. TextToInteger picks a hexadecimal or decimal reader
 * by the prefix. TextToFloat checks the whole syntax itself and rebuilds the number in a fixed
 * form for parseLongDouble, so the library parser does not depend on the user's separator. The
 * message functions word the failures; the converters do not call them, so the caller chooses one.
 */
#include "conversion.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

// Every signed 64-bit integer must be exact, as the experience truncation relies on.
static_assert(std::numeric_limits<long double>::digits >= 64);

namespace {

// ASCII digits only. Digits of other scripts would break the subtraction of '0' and the narrowing
// to char done by the callers.
bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads all of `plain` (digits, '.', exponent) into a long double, with std::from_chars's
// results: result_out_of_range for an overflow or an underflow to zero, a denormal kept.
std::errc parseLongDouble(std::string plain, long double &value)
{
#ifdef _WIN32
    // MinGW's std::from_chars reads a long double with a double's precision and range
    // (9223372036854775807 becomes 2^63, 1e4000 is out of range); its strtold keeps all 64
    // bits. strtold reads the C locale's decimal point.
    const char point = *std::localeconv()->decimal_point;
    // Changes only this function's own copy, as plain is passed by value.
    for (char &c : plain)
        if (c == '.')
            c = point;
    char *end = nullptr;
    // strtold sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    const long double parsed = std::strtold(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size())
        return std::errc::invalid_argument;
    // ERANGE can also come with a denormal result, which is still usable; only infinity and zero
    // count as out of range.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0))
        return std::errc::result_out_of_range;
    value = parsed;
    return std::errc();
#else
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars stops quietly at the first character it cannot use, so leftover text has to be
    // checked for.
    if (error == std::errc() && end != plain.data() + plain.size())
        return std::errc::invalid_argument;
    return error;
#endif
}

int hexDigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// At least one hexadecimal digit from `from` to the end, at most FFFFFFFF.
std::optional<std::int32_t> hexPattern(const QString &text, qsizetype from)
{
    // A prefix with nothing after it, such as "$" or "0x", is rejected.
    if (from >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + std::uint64_t(digit);
        // Checked at each digit, so the 64-bit value cannot overflow however long the text is.
        // Leading zeros do no harm.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // The upper half of the range becomes negative: FFFFFFFF gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// At least one decimal digit from `from` to the end, within the signed 32-bit range.
std::optional<std::int32_t> decimalNumber(const QString &text, qsizetype from, bool negative)
{
    if (from >= text.size())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (!isDecimalDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    // Negated while still 64 bits wide, since 2147483648 does not fit the result type before the
    // sign is applied.
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> TextToInteger(const QString &text)
{
    qsizetype i = 0;
    // Only leading spaces are skipped; a trailing space reaches the digit readers and fails the
    // text.
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i >= text.size())
        return std::nullopt;
    const QChar first = text[i];
    // A sign leads straight to the decimal reader, so "-$10" and "+0x10" are rejected.
    if (first == u'+' || first == u'-')
        return decimalNumber(text, i + 1, first == u'-');
    if (first == u'$' || first == u'x' || first == u'X')
        return hexPattern(text, i + 1);
    // Other texts starting with 0 stay decimal: "010" is 10, not octal.
    if (first == u'0' && i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        return hexPattern(text, i + 2);
    return decimalNumber(text, i, false);
}

std::optional<long double> TextToFloat(const QString &text, const QString &decimalSeparator)
{
    const QString separator = decimalSeparator.isEmpty() ? QStringLiteral(".") : decimalSeparator;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string integerDigits;
    while (i < n && isDecimalDigit(text[i]))
        integerDigits += char(text[i++].unicode());
    std::string fractionDigits;
    // The separator may be longer than one character, so the position advances by its size.
    if (QStringView(text).mid(i).startsWith(separator)) {
        i += separator.size();
        while (i < n && isDecimalDigit(text[i]))
            fractionDigits += char(text[i++].unicode());
    }
    // Digits on one side are enough: with a point as separator, ".5" and "5." pass and "." alone
    // does not.
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;
    std::string exponentDigits;
    bool negativeExponent = false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        while (i < n && isDecimalDigit(text[i]))
            exponentDigits += char(text[i++].unicode());
        if (exponentDigits.empty())
            return std::nullopt;
    }
    // Anything left over fails the text, including spaces at either end, which unlike in
    // TextToInteger are not skipped at the start.
    if (i != n)
        return std::nullopt;

    std::string plain;
    if (negative)
        plain.push_back('-');
    // With a comma as separator, "-,5e3" becomes "-0.5e3".
    plain.append(integerDigits.empty() ? std::string_view("0") : std::string_view(integerDigits));
    if (!fractionDigits.empty()) {
        plain.push_back('.');
        plain.append(fractionDigits);
    }
    if (!exponentDigits.empty()) {
        plain.append(negativeExponent ? "e-" : "e");
        plain.append(exponentDigits);
    }

    long double value = 0;
    const std::errc error = parseLongDouble(plain, value);
    if (error == std::errc())
        return value;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;

    // Out of range: a number too small to hold is zero; one too large is not a number.
    const std::string digits = integerDigits + fractionDigits;
    // A number with only zero digits is zero whatever its exponent.
    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        return negative ? -0.0L : 0.0L;
    std::int64_t exponent = 0;
    for (const char c : exponentDigits) {
        exponent = exponent * 10 + (c - '0');
        // Stops before a very long exponent can overflow; only the sign of the magnitude matters
        // below.
        if (exponent > 1'000'000'000)
            break;
    }
    if (negativeExponent)
        exponent = -exponent;
    // The power of ten of the first significant digit. "123e5000" gives 5000 + 3 - 0 - 1 = 5002,
    // too large; "0.001e-5000" gives -5000 + 1 - 3 - 1 = -5003, so zero.
    const std::int64_t magnitude =
        exponent + std::int64_t(integerDigits.size()) - std::int64_t(firstSignificant) - 1;
    if (magnitude > 0)
        return std::nullopt;
    return negative ? -0.0L : 0.0L;
}

std::optional<long double> TextToFloat(const QString &text)
{
    // The accepted separator follows the system's locale: where it is a comma, "1.5" is rejected.
    return TextToFloat(text, QLocale::system().decimalPoint());
}

std::optional<std::int64_t> TruncateToInt64(long double value)
{
    // Rounds toward zero, so -3.9 becomes -3. The range test is written as a negation so that NaN,
    // which fails both comparisons, is rejected too; converting a value outside the range would be
    // undefined.
    const long double whole = std::trunc(value);
    // -2^63 and 2^63 are exact in a long double with a 64-bit mantissa.
    if (!(whole >= -9223372036854775808.0L && whole < 9223372036854775808.0L))
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

QString InvalidIntegerMessage(const QString &text)
{
    return QCoreApplication::translate("Conversion", "'%1' is not a valid integer value").arg(text);
}

QString InvalidFloatMessage(const QString &text)
{
    return QCoreApplication::translate("Conversion", "'%1' is not a valid floating point value")
        .arg(text);
}

QString InvalidFloatOperationMessage()
{
    // CommitValue uses this for a number that was read but does not fit 64 bits, such as "1e30".
    return QCoreApplication::translate("Conversion", "Invalid floating point operation");
}
