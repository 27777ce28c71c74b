/*
 * Converts between doubles and display texts without a locale. DecimalText takes the scientific
 * digits from std::to_chars and rebuilds them in plain or exponent form. ReadLeadingNumber removes
 * whitespace and scans the sign, mantissa and exponent itself. It then passes the collected text
 * to std::from_chars and settles a range error by the power of the first digit. Saturate keeps
 * both directions finite.
 */
#include "reckonpad/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace reckonpad {

namespace {

// std::to_chars takes the digit count after the point, so this is passed as 14: one digit before
// the point plus 14 after.
constexpr int kSignificantDigits = 15;
constexpr int kPlainFromExponent = -4;  // 1E-04 and above are written plainly
constexpr int kPlainToExponent = 14;    // below 1E+15 are written plainly

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, then at least two digits: 5 gives "+05", -17 gives "-17", 308 gives "+308".
std::string ExponentText(int exponent) {
    std::string text(1, exponent < 0 ? '-' : '+');
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) text += '0';
    text += digits;
    return text;
}

}  // namespace

std::string DecimalText(double value) {
    if (value == 0.0 || !std::isfinite(value)) {
        // Non-finite values never reach a display; keep the text readable
        // should one be asked for anyway.
        if (value == 0.0) return " 0";
        if (std::isnan(value)) return " 0";
        // Infinity is held at the largest double, so it is written " 1.79769313486232E+308" rather
        // than as a word.
        value = Saturate(value);
    }
    const bool negative = value < 0;
    char buffer[64];
    // Scientific form with 15 significant digits: "d.dddddddddddddde+XX".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kSignificantDigits - 1);
    // For example "1.50000000000000e+20"; the digits before the 'e' become "150000000000000", and
    // trailing zeros are later cut to "15".
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (IsDigit(c)) digits += c;
    int exponent = 0;
    // The '+' is skipped because std::from_chars does not accept a leading plus; a '-' stays and
    // is parsed.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text(1, negative ? '-' : ' ');
    // Digits "15" with exponent 20 give " 1.5E+20"; a single digit with exponent -17 gives
    // "-1E-17", with no point.
    if (exponent < kPlainFromExponent || exponent > kPlainToExponent) {
        text += digits[0];
        if (digits.size() > 1) text.append(1, '.').append(digits, 1);
        text.append(1, 'E').append(ExponentText(exponent));
        return text;
    }
    if (exponent < 0) {
        // Exponent -2 and digits "125" give " .0125": -exponent-1 = 1 zero after the point and
        // none before it.
        text.append(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        return text;
    }
    // With exponent 2, wholeDigits is 3: digits "15" give " 150", and digits "12345" give "
    // 123.45".
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        text.append(digits).append(wholeDigits - digits.size(), '0');
    } else {
        text.append(digits, 0, wholeDigits).append(1, '.').append(digits, wholeDigits);
    }
    return text;
}

double Saturate(double value) {
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // A text of blanks only, or an empty text, gives an empty string.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

double ReadLeadingNumber(std::string_view text) {
    std::string packed;
    packed.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') packed += c;

    std::size_t i = 0;
    bool negative = false;
    if (i < packed.size() && (packed[i] == '+' || packed[i] == '-')) negative = packed[i++] == '-';

    // Mantissa: digits with at most one point.
    std::string number;
    bool seenPoint = false;
    bool seenDigit = false;
    bool seenNonZero = false;
    long long wholeDigits = 0;
    // These three counters place the first significant digit for the range decision below. In
    // "0.0012" there are 2 leading fraction zeros, which gives the power -3.
    long long firstNonZeroWhole = 0;  // 1-based place of the first non-zero whole digit
    long long leadingFractionZeros = 0;
    for (; i < packed.size(); ++i) {
        const char c = packed[i];
        if (IsDigit(c)) {
            seenDigit = true;
            number += c;
            if (!seenPoint) ++wholeDigits;
            if (c != '0' && !seenNonZero) {
                seenNonZero = true;
                if (!seenPoint) firstNonZeroWhole = wholeDigits;
            }
            if (seenPoint && !seenNonZero) ++leadingFractionZeros;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            number += c;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;

    // Optional exponent, taken only when at least one digit follows.
    long long exponent = 0;
    if (i < packed.size() && (packed[i] == 'E' || packed[i] == 'e')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < packed.size() && (packed[j] == '+' || packed[j] == '-')) expNegative = packed[j++] == '-';
        if (j < packed.size() && IsDigit(packed[j])) {
            std::string expDigits;
            for (; j < packed.size() && IsDigit(packed[j]); ++j) expDigits += packed[j];
            for (char c : expDigits) {
                exponent = exponent * 10 + (c - '0');
                // The cap keeps the long long from overflowing on a long run of exponent digits;
                // 1E8 is far beyond any double's exponent.
                if (exponent > 100000000) exponent = 100000000;  // far beyond any double
            }
            if (expNegative) exponent = -exponent;
            // Without a digit after it, the 'E' is not taken: "1.5E" and "1.5E+" read as 1.5.
            number.append(1, 'e').append(std::to_string(exponent));
        }
    }

    // A mantissa of zeros returns a signed zero at once, so "0E99999" never reaches the range
    // check.
    if (!seenNonZero) return negative ? -0.0 : 0.0;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    // "123E400" has first-digit power 2, plus 400 gives 402, so the value becomes the largest
    // double. ".001E-400" has power -3-400, so the value becomes 0.
    if (result.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow by the power of the first digit.
        const long long firstDigitPower =
            firstNonZeroWhole > 0 ? wholeDigits - firstNonZeroWhole : -(leadingFractionZeros + 1);
        const long long power = firstDigitPower + exponent;
        value = power > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    value = Saturate(value);
    return negative ? -value : value;
}

}  // namespace reckonpad
