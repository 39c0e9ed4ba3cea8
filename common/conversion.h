#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The one conversion of a field's text into a number. Every numeric field of the program
// converts with these functions, and a rejected text is reported with the matching message
// below (the error box adds the full stop).

// Integer text: optional leading spaces, an optional "+" or "-", then decimal digits in the
// signed 32-bit range; or, with no sign, "$", "x", "X", "0x" or "0X" followed by at most
// FFFFFFFF in hexadecimal, taken as a 32-bit pattern ("$FFFFFFFF" gives -1). Anything else
// (the empty text, trailing spaces, any other character, a number out of range) gives no
// value.
[[nodiscard]] std::optional<std::int32_t> TextToInteger(const QString &text);

// Floating text: an optional sign, decimal digits with an optional fraction after the decimal
// separator, and an optional exponent ("E" or "e" and an optionally signed integer). No
// spaces. The value keeps 64 bits of mantissa, so every 64-bit integer converts exactly.
// Anything else gives no value.
[[nodiscard]] std::optional<long double> TextToFloat(const QString &text,
                                                     const QString &decimalSeparator);
// The same with the system's decimal separator.
[[nodiscard]] std::optional<long double> TextToFloat(const QString &text);

// The floating value truncated toward zero, when its integer part lies in the signed 64-bit
// range; otherwise no value (an invalid floating point operation).
[[nodiscard]] std::optional<std::int64_t> TruncateToInt64(long double value);

// "'text' is not a valid integer value"
[[nodiscard]] QString InvalidIntegerMessage(const QString &text);
// "'text' is not a valid floating point value"
[[nodiscard]] QString InvalidFloatMessage(const QString &text);
// "Invalid floating point operation"
[[nodiscard]] QString InvalidFloatOperationMessage();
