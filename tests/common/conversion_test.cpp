/*
 * Pins down which texts convert to 32-bit integers and to floating point numbers, how a floating
 * point value is cut to 64 bits, and how the error messages read. The conversions report a
 * rejection as an empty optional, so the tables pair each input with a value or with Rejected. The
 * two text parsers follow different rules: integers allow leading spaces and hexadecimal prefixes,
 * floats allow neither.
 */
#include "conversion.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

struct IntegerCase {
    // UTF-16 text, so that the tables can hold digits and spaces from outside ASCII.
    const char16_t *text;
    std::optional<std::int32_t> expected;
};

class IntegerConversion : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerConversion, ConvertsOrRejects)
{
    const IntegerCase &c = GetParam();
    // Comparing optionals covers both outcomes at once: two empty ones are equal, and an empty one
    // never equals a number. The text is printed on failure because the parameter itself is hard
    // to read.
    EXPECT_EQ(TextToInteger(QString::fromUtf16(c.text)), c.expected)
        << QString::fromUtf16(c.text).toStdString();
}

// Shared by the integer, float and truncation tables; it converts to an empty optional of either
// value type.
constexpr std::nullopt_t Rejected = std::nullopt;

// Both ends of the signed 32-bit range are accepted. Leading zeros do not count towards overflow,
// so the 22-digit text still gives 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Decimal, IntegerConversion,
    ::testing::Values(IntegerCase{u"0", 0}, IntegerCase{u"42", 42}, IntegerCase{u"-42", -42},
                      IntegerCase{u"+42", 42}, IntegerCase{u"-0", 0}, IntegerCase{u"007", 7},
                      IntegerCase{u"   12", 12}, IntegerCase{u"  -12", -12},
                      IntegerCase{u"2147483647", 2147483647},
                      IntegerCase{u"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      IntegerCase{u"+2147483647", 2147483647},
                      IntegerCase{u"0000000000002147483647", 2147483647}));

// The prefixes $, x and 0x work in either letter case. The digits are taken as a 32-bit pattern,
// not as a magnitude: $80000000 is the lowest integer and $FFFFFFFF is -1. More than eight digits
// are fine as long as the extra ones are leading zeros.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, IntegerConversion,
    ::testing::Values(IntegerCase{u"$FF", 255}, IntegerCase{u"$ff", 255}, IntegerCase{u"xFF", 255},
                      IntegerCase{u"XfF", 255}, IntegerCase{u"0x1f", 31}, IntegerCase{u"0X1F", 31},
                      IntegerCase{u"$0", 0}, IntegerCase{u"  $10", 16},
                      IntegerCase{u"$7FFFFFFF", 2147483647},
                      IntegerCase{u"$80000000", std::numeric_limits<std::int32_t>::min()},
                      IntegerCase{u"$FFFFFFFF", -1}, IntegerCase{u"0xFFFFFFFE", -2},
                      IntegerCase{u"$00000000FFFFFFFF", -1}));

// Spaces are allowed only in front, and a tab does not count as one. A sign cannot be combined
// with a hexadecimal prefix, and a prefix needs at least one digit after it. 2147483648 is one too
// many in decimal, though the same bits are accepted as $80000000; $100000000 needs a 33rd bit and
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Rejected, IntegerConversion,
    ::testing::Values(IntegerCase{u"", Rejected}, IntegerCase{u" ", Rejected},
                      IntegerCase{u"   ", Rejected}, IntegerCase{u"12 ", Rejected},
                      IntegerCase{u"1 2", Rejected}, IntegerCase{u"\t12", Rejected},
                      IntegerCase{u"abc", Rejected}, IntegerCase{u"12a", Rejected},
                      IntegerCase{u"1.5", Rejected}, IntegerCase{u"1e3", Rejected},
                      IntegerCase{u"-", Rejected}, IntegerCase{u"+", Rejected},
                      IntegerCase{u"--1", Rejected}, IntegerCase{u"+-1", Rejected},
                      IntegerCase{u"- 1", Rejected}, IntegerCase{u"2147483648", Rejected},
                      IntegerCase{u"-2147483649", Rejected},
                      IntegerCase{u"99999999999999999999", Rejected}, IntegerCase{u"$", Rejected},
                      IntegerCase{u"x", Rejected}, IntegerCase{u"0x", Rejected},
                      IntegerCase{u"$100000000", Rejected}, IntegerCase{u"$FFFFFFFFF", Rejected},
                      IntegerCase{u"$FG", Rejected}, IntegerCase{u"-$10", Rejected},
                      IntegerCase{u"+$10", Rejected}, IntegerCase{u"-0x10", Rejected},
                      IntegerCase{u"$ 10", Rejected}, IntegerCase{u"00x10", Rejected},
                      IntegerCase{u"0xx1", Rejected}, IntegerCase{u"$$1", Rejected},
                      IntegerCase{u"h10", Rejected},
                      // Digits of other scripts and full-width digits are not decimal digits here.
                      IntegerCase{u"\u0661\u0662", Rejected}, IntegerCase{u"\uFF11", Rejected},
                      IntegerCase{u"1\u00A0", Rejected}));

struct FloatCase {
    const char16_t *text;
    std::optional<long double> expected;
};

class FloatConversion : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatConversion, ConvertsOrRejectsWithPointSeparator)
{
    const FloatCase &c = GetParam();
    const auto value = TextToFloat(QString::fromUtf16(c.text), QStringLiteral("."));
    // Must stop the test on a mismatch, because the comparison below reads the expected value
    // whenever a result is present.
    ASSERT_EQ(value.has_value(), c.expected.has_value())
        << QString::fromUtf16(c.text).toStdString();
    if (value) {
        // Exact comparison without a tolerance, so a parser that rounds differently from the long
        // double literals fails.
        EXPECT_EQ(*value, *c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

// Digits on one side of the separator are enough, as in "12." and ".5". 1e4000 is beyond the range
// of a double, so the parser has to work in long double. An exponent that is too small gives zero,
// and a zero mantissa stays zero however large the exponent.
INSTANTIATE_TEST_SUITE_P(
    Accepted, FloatConversion,
    ::testing::Values(FloatCase{u"0", 0.0L}, FloatCase{u"12", 12.0L}, FloatCase{u"12.5", 12.5L},
                      FloatCase{u"-12.5", -12.5L}, FloatCase{u"+3", 3.0L}, FloatCase{u"12.", 12.0L},
                      FloatCase{u".5", 0.5L}, FloatCase{u"-.5", -0.5L}, FloatCase{u"1e3", 1000.0L},
                      FloatCase{u"1E3", 1000.0L}, FloatCase{u"1e+3", 1000.0L},
                      FloatCase{u"25e-1", 2.5L}, FloatCase{u"1.5e2", 150.0L},
                      FloatCase{u"4294967295", 4294967295.0L},
                      FloatCase{u"9223372036854775807", 9223372036854775807.0L},
                      FloatCase{u"1e4000", 1e4000L}, FloatCase{u"1e-99999", 0.0L},
                      FloatCase{u"0e99999", 0.0L}));

// Unlike the integer parser, this one refuses a leading space. Overflow is a rejection, not
// infinity, and the words inf and nan are not numbers here. Grouping commas are refused too.
INSTANTIATE_TEST_SUITE_P(
    Rejected, FloatConversion,
    ::testing::Values(
        FloatCase{u"", Rejected}, FloatCase{u" 1", Rejected}, FloatCase{u"1 ", Rejected},
        FloatCase{u".", Rejected}, FloatCase{u"-", Rejected}, FloatCase{u"+.", Rejected},
        FloatCase{u"e3", Rejected}, FloatCase{u"1e", Rejected}, FloatCase{u"1e+", Rejected},
        FloatCase{u"1e3.5", Rejected}, FloatCase{u"1,5", Rejected}, FloatCase{u"1.2.3", Rejected},
        FloatCase{u"abc", Rejected}, FloatCase{u"$10", Rejected}, FloatCase{u"0x10", Rejected},
        FloatCase{u"inf", Rejected}, FloatCase{u"nan", Rejected}, FloatCase{u"1,000", Rejected},
        FloatCase{u"--1", Rejected}, FloatCase{u"1e99999", Rejected},
        FloatCase{u"-1e99999", Rejected}));

// The given separator replaces the point instead of being added to it: with a comma, "12.5" is
// refused, while ",5e1" is 0.5 * 10 = 5.
TEST(FloatConversionSeparator, UsesTheGivenSeparatorOnly)
{
    EXPECT_EQ(TextToFloat(QStringLiteral("12,5"), QStringLiteral(",")), 12.5L);
    EXPECT_EQ(TextToFloat(QStringLiteral(",5e1"), QStringLiteral(",")), 5.0L);
    EXPECT_FALSE(TextToFloat(QStringLiteral("12.5"), QStringLiteral(",")));
    EXPECT_EQ(TextToFloat(QStringLiteral("12"), QStringLiteral(",")), 12.0L);
}

TEST(FloatConversionSeparator, SystemSeparatorIsAccepted)
{
    // The text is built from the system's own separator, so the test holds under any locale. The
    // call below passes no separator and so depends on the default.
    const QString separator = QLocale::system().decimalPoint();
    EXPECT_EQ(TextToFloat(QStringLiteral("3") + separator + QStringLiteral("25")), 3.25L);
}

struct TruncateCase {
    long double value;
    std::optional<std::int64_t> expected;
};

class Truncation : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(Truncation, TowardZeroWithinSigned64Bits)
{
    EXPECT_EQ(TruncateToInt64(GetParam().value), GetParam().expected);
}

// The limits are checked on both sides: 2^63 - 1 and -2^63 fit, while 2^63 and -2^63 - 1 are
// refused. Telling these neighbours apart takes a long double with a 64-bit mantissa; in a plain
// double they would round to the same value. Infinity and NaN have no integer value and are
// refused as well.
INSTANTIATE_TEST_SUITE_P(
    Values, Truncation,
    ::testing::Values(
        TruncateCase{12.9L, 12}, TruncateCase{-12.9L, -12}, TruncateCase{-0.5L, 0},
        TruncateCase{0.0L, 0}, TruncateCase{4294967296.5L, 4294967296LL},
        TruncateCase{9223372036854775807.0L, std::numeric_limits<std::int64_t>::max()},
        TruncateCase{-9223372036854775808.0L, std::numeric_limits<std::int64_t>::min()},
        TruncateCase{9223372036854775808.0L, Rejected},
        TruncateCase{-9223372036854775809.0L, Rejected}, TruncateCase{1e4000L, Rejected},
        TruncateCase{std::numeric_limits<long double>::infinity(), Rejected},
        TruncateCase{std::numeric_limits<long double>::quiet_NaN(), Rejected}));

TEST(ConversionMessages, NameTheRejectedText)
{
    EXPECT_EQ(InvalidIntegerMessage(QStringLiteral("abc")),
              QStringLiteral("'abc' is not a valid integer value"));
    // Empty text still gets its quotes, so the message shows that nothing was entered.
    EXPECT_EQ(InvalidIntegerMessage(QString()), QStringLiteral("'' is not a valid integer value"));
    EXPECT_EQ(InvalidFloatMessage(QStringLiteral("1x")),
              QStringLiteral("'1x' is not a valid floating point value"));
    EXPECT_EQ(InvalidFloatOperationMessage(), QStringLiteral("Invalid floating point operation"));
    // A text that looks like a placeholder is shown as typed.
    EXPECT_EQ(InvalidIntegerMessage(QStringLiteral("%1%2")),
              QStringLiteral("'%1%2' is not a valid integer value"));
}

} // namespace
