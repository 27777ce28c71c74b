/*
 * Parses fraction entries such as "3 1/2" into doubles, and formats doubles as a whole part plus
 * the 128ths or 64ths below them, reduced to the smallest denominator listed. Formatting splits
 * the value with SplitWholeAndParts, then Compose joins the whole part's DecimalText with the
 * reduced numerator and its denominator text. A zero whole part or a zero count of parts is left
 * out of the result. FormatFraction64 nudges the value up before splitting, while
 * FormatFraction128 floors it as it is.
 */
#include "reckonpad/core/FractionText.h"

#include <cmath>

#include "reckonpad/core/NumberText.h"

namespace reckonpad {

namespace {

struct ReducedFraction {
    int numerator;
    const char* denominatorText;
};

ReducedFraction Reduce128(int n) {
    // Half is checked first, because 64 would otherwise fall to the last case as 2/4.
    if (n == 64) return {1, "/2"};
    // The checks go by the lowest set bit: 24 gives 24 % 16 == 8, so it reduces to 3/16.
    if (n % 2 == 1) return {n, "/128"};
    if (n % 4 == 2) return {n / 2, "/64"};
    if (n % 8 == 4) return {n / 4, "/32"};
    if (n % 16 == 8) return {n / 8, "/16 "};
    if (n % 32 == 16) return {n / 16, "/8 "};
    // What remains are odd multiples of 32 below 128.
    return {n / 32, "/4 "};  // 32 or 96
}

ReducedFraction Reduce64(int n) {
    if (n == 32) return {1, "/2 "};
    if (n % 2 == 1) return {n, "/64 "};
    if (n % 4 == 2) return {n / 2, "/32 "};
    if (n % 8 == 4) return {n / 4, "/16 "};
    if (n % 16 == 8) return {n / 8, "/8 "};
    return {n / 16, "/4 "};  // 16 or 48
}

// Whole part and count of parts above it. When the value lies so close below
// a whole number that the difference rounds to a full unit (-1E-17 gives
// floor -1 and a difference of exactly 1), the full count is carried into the
// whole part instead of making a fraction with no denominator.
void SplitWholeAndParts(double value, int partsPerUnit, double& whole, int& parts) {
    whole = std::floor(value);
    // Parts round down: 0.3 in 128ths is floor(38.4) = 38, which reduces to 19/64.
    const double scaled = std::floor((value - whole) * partsPerUnit);
    // A scaled count of zero or below gives no parts.
    parts = scaled <= 0 ? 0 : static_cast<int>(scaled);
    if (parts >= partsPerUnit) {
        whole += 1;
        parts = 0;
    }
}

std::string Compose(double whole, int parts, ReducedFraction (*reduce)(int)) {
    if (parts == 0) return DecimalText(whole);
    const ReducedFraction fraction = reduce(parts);
    const std::string numerator = DecimalText(fraction.numerator) + fraction.denominatorText;
    // A value under one shows only its fraction, as in 19/64.
    if (whole == 0) return numerator;
    return DecimalText(whole) + numerator;
}

}  // namespace

double ReadSlashedFraction(std::string_view trimmed) {
    std::string_view wholeText;
    std::string_view fractionText = trimmed;
    // Text before the first blank is the whole part and the rest is the fraction; without a blank,
    // the whole text is the fraction.
    if (const std::size_t blank = trimmed.find(' '); blank != std::string_view::npos) {
        wholeText = trimmed.substr(0, blank);
        fractionText = trimmed.substr(blank + 1);
    }
    double fraction = 0.0;
    if (const std::size_t slash = fractionText.find('/'); slash != std::string_view::npos) {
        const double denominator = ReadLeadingNumber(fractionText.substr(slash + 1));
        // A zero or negative denominator leaves the fraction at 0, and only the whole part is
        // read.
        if (denominator > 0) fraction = Saturate(ReadLeadingNumber(fractionText.substr(0, slash)) / denominator);
    }
    return Saturate(ReadLeadingNumber(wholeText) + fraction);
}

std::optional<double> ParseFractionEntry(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    const bool hasBlank = trimmed.find(' ') != std::string::npos;
    const bool hasSlash = trimmed.find('/') != std::string::npos;
    // A blank with no slash, or a lone slash, gives no value; text without a slash is read as a
    // plain number.
    if ((hasBlank && !hasSlash) || trimmed == "/") return std::nullopt;
    if (!hasSlash) return ReadLeadingNumber(trimmed);
    return ReadSlashedFraction(trimmed);
}

std::string FormatFraction128(double value) {
    double whole = 0;
    int parts = 0;
    SplitWholeAndParts(value, 128, whole, parts);
    return Compose(whole, parts, Reduce128);
}

std::string FormatFraction64(double value) {
    double whole = 0;
    int parts = 0;
    // Adding 0.0005 lets a value a hair under a step count as that step: 0.4999 becomes 0.5004, so
    // 32/64 is shown as 1/2 instead of 31/64.
    SplitWholeAndParts(value + 0.0005, 64, whole, parts);
    return Compose(whole, parts, Reduce64);
}

}  // namespace reckonpad
