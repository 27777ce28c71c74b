#pragma once
// The twenty kinds of box part of the master box parts list, 12 base and 8
// overhead, in the order in which they are listed and totalled: where each
// takes its quantity and sizes in a BoxParts row, which cabinets bring it,
// how its list opens and how its square feet are rounded.

#include "tallybook/process/SizeRows.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace trevano::tallybook {

// Which cabinets a kind takes. The seeding cabinet's row 0 is written only
// when its condition holds (else 0, 0, 0); a later cabinet is merged only
// when its merge condition holds.
enum class PartCondition {
    Always,
    TypeB2D2D,         // trimmed type "B2D2D"
    TypeOHM,           // trimmed type "OHM"
    KickAbove0,        // BoxParts.KickHeight > 0
    QuantityAbove0,    // the kind's count column > 0
};

// How a kind's lines open: no blank line; A: one blank line before row 0 is
// tested; B: one blank line only when row 0 is listed, just before its line.
enum class OpeningBlank { None, A, B };

struct BoxPartKind {
    bool overhead;
    std::string_view item;   // the item name of its lines
    std::string_view label;  // the label of its total line
    int quantityColumn;      // a BoxParts column, or -1 for the fixed quantity
    float fixedQuantity;
    std::size_t firstColumn;
    std::size_t secondColumn;
    PartCondition seedCondition;
    PartCondition mergeCondition;
    OpeningBlank opening;
    ProductRounding rounding;
};

inline constexpr std::size_t kBoxPartKindCount = 20;
inline constexpr std::size_t kFirstOverheadKind = 12;
// The base Shelves list keeps its cells as decimal texts and sums them in
// double precision.
inline constexpr std::size_t kBaseShelvesKind = 11;

extern const std::array<BoxPartKind, kBoxPartKindCount> kBoxPartKinds;

}  // namespace trevano::tallybook
