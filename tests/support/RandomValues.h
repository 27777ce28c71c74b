#pragma once
// Random values for the fuzz-style checks (bounded loops, fixed seeds): any
// single-precision bit pattern now and then (NaN, infinities, denormals,
// huge values), plausible dimensions, sixty-fourths, powers of ten up to a
// single's range; random cabinets built on the example cabinets; and the
// test of a text for a value that is no finite number.

#include "common/CabinetRecord.h"
#include "tests/support/ExampleCabinets.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace trevano::testing {

inline float RandomFloat(std::mt19937& rng) {
    std::uniform_int_distribution<int> mode(0, 3);
    switch (mode(rng)) {
        case 0:  // any bit pattern: NaNs, infinities, denormals, huge values
            return std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        case 1: {
            std::uniform_real_distribution<float> dimension(-200.0f, 200.0f);
            return dimension(rng);
        }
        case 2: {
            std::uniform_int_distribution<int> sixtyFourths(-20000, 20000);
            return static_cast<float>(sixtyFourths(rng)) / 64.0f;
        }
        default: {
            std::uniform_real_distribution<double> exponent(-45.0, 39.0);
            const double v = std::pow(10.0, exponent(rng));
            return v > 3.0e38 ? 3.0e38f : static_cast<float>(v);
        }
    }
}

// For the checks of a job list's totals: mostly one of a few shop sizes
// (so that rows merge), now and then a size whose square is near a single's
// largest (1E+19), a count that overflows when two are added, or a negative
// one of either.
inline float ShopOrHugeValue(std::mt19937& rng) {
    static const float kShop[] = {0, 0.75f, 1, 2, 2.25f, 12.5f, 23.9375f, 30};
    static const float kHuge[] = {1e19f, 1.5e19f, -1e19f, 3e37f, -3e37f, 1.7e38f, 1e30f};
    if (std::uniform_int_distribution<int>(0, 99)(rng) < 80)
        return kShop[std::uniform_int_distribution<std::size_t>(0, std::size(kShop) - 1)(rng)];
    return kHuge[std::uniform_int_distribution<std::size_t>(0, std::size(kHuge) - 1)(rng)];
}

// True one time in n.
inline bool OneIn(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(1, n)(rng) == 1; }

// An example cabinet of one of the nine types (now and then a type no table
// knows), in one of the three units, each single-precision field replaced
// by a RandomFloat now and then, the two counts now and then at an extreme.
inline CabinetRecord RandomCabinet(std::mt19937& rng, int oneFieldIn = 8) {
    static const char* const kTypes[] = {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D", "SD", "OH1D", "OH2D", "OHM", "XX"};
    static const char* const kUnits[] = {"F", "D", "M"};
    const std::string type = kTypes[std::uniform_int_distribution<int>(0, 9)(rng)];
    const CabinetOverrides overrides{.type = type.c_str(), .units = kUnits[std::uniform_int_distribution<int>(0, 2)(rng)],
                                     .id = "FUZZ"};
    CabinetRecord c = type == "SD"             ? ExampleDrawerStack(overrides)
                      : type.starts_with("OH") ? ExampleOverheadCabinet(overrides)
                                               : ExampleBaseCabinet(overrides);
    for (CabinetSingleField field : kCabinetSingleFields)
        if (OneIn(rng, oneFieldIn)) c.*field = RandomFloat(rng);
    if (OneIn(rng, 6)) c.RemainingDrawers = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-3, 40)(rng));
    if (OneIn(rng, 20)) c.RemainingDrawers = 32767;
    if (OneIn(rng, 6)) c.OHDoorCount = static_cast<std::int16_t>(std::uniform_int_distribution<int>(-2, 5)(rng));
    if (OneIn(rng, 4)) c.KickExtension = RandomFloat(rng);
    return c;
}

// Whether the text shows a value that is no finite number: the text rules'
// forms ("1.#INF", "-1.#QNAN", "1.#IND") or a bare "inf" or "nan" as a word.
inline bool ShowsNonFiniteValue(std::string_view text) {
    if (text.find('#') != std::string_view::npos) return true;
    std::string word;
    const auto isNonFinite = [](const std::string& w) {
        std::string lower;
        for (char ch : w) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (!lower.empty() && (lower[0] == '-' || lower[0] == '+')) lower.erase(0, 1);
        return lower == "inf" || lower == "nan" || lower == "infinity";
    };
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            if (isNonFinite(word)) return true;
            word.clear();
        } else {
            word += ch;
        }
    }
    return isNonFinite(word);
}

}  // namespace trevano::testing
