// Inch-fraction text, decimal text, the typed-text readers and the input
// filter.
// Locale-independent: numbers are written with std::to_chars and read with
// std::from_chars or by hand, never with printf/strtod.

#include "TextRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace trevano {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A double to single precision, or no value when it does not fit a float
// (a converted out-of-range value would be undefined, and an infinite value
// must never be stored).
std::optional<float> ToSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

// Reads "[-]digits[.digits]" (at least one digit, already checked) as a
// double; no value on overflow.
std::optional<double> DigitsToDouble(bool negative, const std::string& intDigits, const std::string& fracDigits) {
    std::string text = intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty()) {
        text += '.';
        text += fracDigits;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Either too large (no value) or too small to be told from 0; a
        // "too small" text here is a long run of zeros after the point.
        bool allZero = true;
        for (char c : intDigits) allZero = allZero && c == '0';
        if (!allZero) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The piece reader of a fraction (also the plain-number reading): blanks
// are skipped wherever they stand, a leading "-" (or "+") gives the sign,
// then digits and one decimal point are taken until the first character that
// cannot continue the number; a text with no number reads as 0. Like BASIC's
// Val, except that no exponent, hex or other radix is taken: the filtered
// texts that reach it hold digits, "-", "." and blanks only. The piece is
// rounded to single precision; no value when it does not fit a float.
std::optional<float> ReadLeadingNumber(std::string_view piece) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < piece.size() && piece[i] == ' ') ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < piece.size() && (piece[i] == '-' || piece[i] == '+')) {
        negative = piece[i] == '-';
        ++i;
    }
    std::string intDigits;
    std::string fracDigits;
    bool seenPoint = false;
    for (;; ++i) {
        skipBlanks();
        if (i >= piece.size()) break;
        const char c = piece[i];
        if (IsDigit(c)) {
            (seenPoint ? fracDigits : intDigits) += c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (intDigits.empty() && fracDigits.empty()) return 0.0f;
    const std::optional<double> value = DigitsToDouble(negative, intDigits, fracDigits);
    if (!value) return std::nullopt;
    return ToSingle(*value);
}

// A text without "/" as a whole number, as BASIC converts a text to a Single
// (CSng): an optional sign, digits with at most one decimal point, and an
// optional exponent ("E" or "e", an optional sign, digits). So "1e5" reads
// 100000 here. The whole text must be the number: an empty text, "-",
// letters, inner blanks, "inf", "nan", hex ("0x10", "&H10") and a decimal
// comma ("1,5") give no value, as does a number too large for a float
// ("1e400"). A number too small for a double reads as 0.
std::optional<float> ReadWholeNumber(std::string_view t) {
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
        std::size_t expDigits = 0;
        while (j < t.size() && IsDigit(t[j])) ++j, ++expDigits;
        if (expDigits == 0) return std::nullopt;
        i = j;
    }
    if (i != t.size()) return std::nullopt;

    // std::from_chars takes no "+" and no leading "-" here: the sign is ours.
    const std::string_view number = t.substr(mantissaStart);
    double value = 0;
    const auto [ptr, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Tell underflow (reads 0) from overflow (no value): an underflow
        // has a negative exponent or only zero digits.
        bool nonZeroDigit = false;
        bool negativeExponent = false;
        for (std::size_t k = 0; k < number.size(); ++k) {
            const char c = number[k];
            if (c == 'e' || c == 'E') {
                negativeExponent = k + 1 < number.size() && number[k + 1] == '-';
                break;
            }
            nonZeroDigit = nonZeroDigit || (IsDigit(c) && c != '0');
        }
        if (nonZeroDigit && !negativeExponent) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || ptr != number.data() + number.size()) {
        return std::nullopt;
    }
    return ToSingle(negative ? -value : value);
}

// Decimal text of an integer: a blank when not negative, else "-".
std::string WholeText(std::int64_t value) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 32 characters always hold an int64
    std::string text(buffer, ptr);
    if (value < 0) return text;
    std::string withBlank(1, ' ');
    withBlank += text;
    return withBlank;
}

}  // namespace

// ---------------------------------------------------------------------------
// Decimal text: as classic BASIC's Str$ writes a Single. The value is rounded
// to 7 significant digits from the float's exact value (so 66.9f, stored as
// 66.90000153, gives " 66.9"), trailing zeros dropped, no digit before the
// point below 1. Magnitudes from 1E+07 up and below 1E-04 (after rounding to
// 7 digits) take the exponent form: one digit, the other significant digits
// after a point, "E", the exponent's sign and at least two digits
// (" 1E+07", " 1.677722E+07", "-2.5E-05", " 1.401298E-45").
// Values that are not finite never reach a screen (callers catch them first);
// they are written as BASIC wrote them: " 1.#INF", "-1.#INF", " 1.#QNAN".
std::string DecimalText(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-1.#QNAN" : " 1.#QNAN";
    if (std::isinf(value)) return value < 0 ? "-1.#INF" : " 1.#INF";
    const std::string sign = value < 0 ? "-" : " ";
    if (value == 0) return " 0";  // also -0

    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, 6);
    (void)ec;  // 64 characters always hold "d.dddddde+dd"
    const std::string_view sci(buffer, static_cast<std::size_t>(ptr - buffer));
    // sci is "d.dddddde±dd": 7 digits and the exponent.
    std::string digits;
    std::size_t k = 0;
    for (; k < sci.size() && sci[k] != 'e'; ++k)
        if (IsDigit(sci[k])) digits += sci[k];
    int exponent = 0;
    {
        std::size_t e = k + 1;
        const bool negativeExponent = e < sci.size() && sci[e] == '-';
        if (e < sci.size() && (sci[e] == '-' || sci[e] == '+')) ++e;
        for (; e < sci.size(); ++e) exponent = exponent * 10 + (sci[e] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string body;
    if (exponent >= 7 || exponent < -4) {
        body = digits.substr(0, 1);
        if (digits.size() > 1) {
            body += '.';
            body += digits.substr(1);
        }
        body += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) body += '0';
        body += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const std::size_t intCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intCount) {
            body = digits + std::string(intCount - digits.size(), '0');
        } else {
            body = digits.substr(0, intCount);
            body += '.';
            body += digits.substr(intCount);
        }
    } else {
        body.assign(1, '.');
        body.append(static_cast<std::size_t>(-exponent - 1), '0');
        body += digits;
    }
    std::string text = sign;
    text += body;
    return text;
}

std::string DecimalText(int value) { return WholeText(value); }

// The standard conversion of a Single to text: DecimalText without the
// leading blank and with a "0" before a leading point ("0.25", "-0.5").
std::string PlainDecimalText(float value) {
    const std::string text = DecimalText(value);
    std::string_view body(text);
    std::string plain;
    if (!body.empty() && body[0] == ' ') body.remove_prefix(1);
    if (!body.empty() && body[0] == '-') {
        plain += '-';
        body.remove_prefix(1);
    }
    if (!body.empty() && body[0] == '.') plain += '0';
    plain += body;
    return plain;
}

// ---------------------------------------------------------------------------
// Inch fractions.

namespace {

// 1. x = value + 0.0005, rounded to single precision; no value for NaN,
// infinities and the largest floats (whose sum would round to infinity).
std::optional<float> InchFractionSum(float value) {
    const double sum = static_cast<double>(value) + 0.0005;
    if (!std::isfinite(sum) || std::fabs(sum) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(sum);
}

// 2. w = the largest whole number not above x, held wide rather than in 16
// bits, so 40000 gives " 40000". Beyond 2^62 every float is whole and no
// int64 holds it.
bool WholePartIsWritten(double floorX) { return std::fabs(floorX) < 4611686018427387904.0; }

}  // namespace

bool IsInchFraction(float value) {
    const std::optional<float> x = InchFractionSum(value);
    return x && WholePartIsWritten(std::floor(static_cast<double>(*x)));
}

std::string FormatInchFraction(float value) {
    const std::optional<float> sum = InchFractionSum(value);
    // No whole part can be formed: write the value itself.
    if (!sum) return DecimalText(value);
    const float x = *sum;
    // A whole part beyond 2^62 is written as its decimal text (" 1E+20").
    const double floorX = std::floor(static_cast<double>(x));
    if (!WholePartIsWritten(floorX)) return DecimalText(x);
    // 3. n = sixty-fourths in x - w, truncated; x - w is exact in double.
    const double rest = static_cast<double>(x) - floorX;
    return InchFractionText(floorX, static_cast<int>(std::floor(rest / 0.015625)));
}

std::string InchFractionText(double whole, int sixtyFourths) {
    char buffer[kInchFractionTextRoom];
    return std::string(buffer, WriteInchFractionText(buffer, whole, sixtyFourths));
}

void AppendInchFractionText(std::string& out, double whole, int sixtyFourths) {
    char buffer[kInchFractionTextRoom];
    out.append(buffer, WriteInchFractionText(buffer, whole, sixtyFourths));
}

char* WriteInchFractionText(char* out, double whole, int sixtyFourths) {
    const int n = sixtyFourths < 0 ? 0 : sixtyFourths > 63 ? 63 : sixtyFourths;
    if (!std::isfinite(whole)) {
        const std::string text = DecimalText(static_cast<float>(whole));
        return std::copy(text.begin(), text.end(), out);
    }
    whole = std::floor(whole);
    if (whole == 0) whole = 0;  // no "-0"
    // Reduce n/64.
    int numerator = n;
    int denominator = 64;
    while (numerator > 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    char* p = out;
    // The whole part, unless a fraction stands alone; every digit of it,
    // never rounded in its text.
    if (n == 0 || whole != 0) {
        if (whole >= 0) *p++ = ' ';
        char* const end = out + kInchFractionTextRoom;
        p = std::fabs(whole) < 9.2e18 ? std::to_chars(p, end, static_cast<std::int64_t>(whole)).ptr
                                      : std::to_chars(p, end, whole, std::chars_format::fixed, 0).ptr;
    }
    if (n == 0) return p;
    // The fraction: " N/D " with N below 64 and D up to 64.
    const auto twoDigits = [&p](int value) {
        if (value >= 10) *p++ = static_cast<char>('0' + value / 10);
        *p++ = static_cast<char>('0' + value % 10);
    };
    *p++ = ' ';
    twoDigits(numerator);
    *p++ = '/';
    twoDigits(denominator);
    *p++ = ' ';
    return p;
}

std::string_view TrimmedBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.substr(begin, end - begin);
}

bool HasFractionSlash(std::string_view text) { return text.find('/') != std::string_view::npos; }

std::optional<float> ParseInchFraction(std::string_view text) {
    // 1. Without leading and trailing blanks.
    const std::string_view t = TrimmedBlanks(text);
    const std::size_t s = t.find('/');
    // 2. No "/": the text as a whole number (see ReadWholeNumber).
    if (s == std::string_view::npos) return ReadWholeNumber(t);
    // 3. With "/" (0-based here: s and b index the "/" and the blank).
    const std::size_t b = t.find(' ');
    std::optional<float> whole = 0.0f;
    std::optional<float> numerator;
    if (b != std::string_view::npos) {
        // The first blank after the "/" ("3/4 1"): the numerator piece would
        // have a negative length; no value.
        if (b > s) return std::nullopt;
        whole = ReadLeadingNumber(t.substr(0, b + 1));          // the first b characters
        numerator = ReadLeadingNumber(t.substr(b + 1, s - b));  // after the blank, up to the "/"
    } else {
        numerator = ReadLeadingNumber(t.substr(0, s + 1));      // up to and with the "/"
    }
    const std::optional<float> denominator = ReadLeadingNumber(t.substr(s + 1));
    if (!whole || !numerator || !denominator) return std::nullopt;  // a piece too large
    // A denominator that reads 0 ("1/0", "3/", "0/0"): no value.
    if (*denominator == 0.0f) return std::nullopt;
    // Each piece is single precision; the quotient and the sum are carried
    // in double and the result rounded once ("1 2/3" -> 1.66666663, where a
    // single-precision quotient would give 1.66666675).
    const double result =
        static_cast<double>(*whole) + static_cast<double>(*numerator) / static_cast<double>(*denominator);
    return ToSingle(result);  // no value beyond a single, e.g. 3e38 / 0.1
}

std::string KeepAllowedChars(std::string_view text, std::string_view allowed) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (allowed.find(c) != std::string_view::npos) kept += c;
    return kept;
}

// The longest leading number of the text: an
// optional minus sign, digits and one decimal point; 0 when there is none.
// "1.2.3" reads 1.2, "5-3" reads 5, "-" and "--5" read 0. A number too large
// for a float (a long run of digits) also reads 0, so that nothing infinite
// is stored.
float ReadPlainNumber(std::string_view filtered) {
    return ReadLeadingNumber(filtered).value_or(0.0f);
}

// The leave rule of a dimension box: t = the trimmed text. If t filtered with "0123456789/- " holds a
// "/", the value is ParseInchFraction of that filtered text, trimmed.
// Otherwise the value is the plain-number reading of t itself filtered with
// "0123456789.-": the second filter works on the trimmed original text, not
// on the result of the first one (which has lost the decimal point), so
// "1.5" reads 1.5 and "1,5 in" reads 15. Text that has no value ("3/4 1",
// "1/0", a number too large for a float) stores 0.
float ReadDimensionEntry(std::string_view typed) {
    const std::string_view t = TrimmedBlanks(typed);
    const std::string fractionText = KeepAllowedChars(t, kFractionChars);
    if (HasFractionSlash(fractionText)) return ParseInchFraction(TrimmedBlanks(fractionText)).value_or(0.0f);
    return ReadPlainNumber(KeepAllowedChars(t, kDecimalChars));
}

std::string DimensionText(float value, char units) {
    return units == 'F' ? FormatInchFraction(value) : DecimalText(value);
}

}  // namespace trevano
