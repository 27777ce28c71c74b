/*
 * Takes each cabinet's BoxParts row into the per-kind lists. CollectBoxParts walks CabStr and
 * BoxParts in step and calls TakeBoxParts for each row. TakeBoxParts picks the orientation from
 * the trimmed Orientation text and decides whether this cabinet seeds. TakeCabinet then walks that
 * orientation's kinds and adds or enters each kind's quantity and two sizes. Whether to seed is
 * read from whether the orientation's first list is still empty, so a BoxPartLists must start
 * empty for seeding to happen.
 */
#include "tallybook/boxparts/BoxPartLists.h"

#include "common/CabinetRecord.h"

#include <algorithm>
#include <string_view>

namespace trevano::tallybook {
namespace {

// What the kinds' conditions ask of a cabinet's trimmed type, found once.
struct CabinetTypes {
    bool b2d2d = false;
    bool ohm = false;
};

// Checks one condition against one cabinet. QuantityAbove0 is false for a kind with quantityColumn
// -1, so a fixed-quantity kind never passes it. An enumerator outside the switch gives false.
bool Holds(PartCondition condition, const BoxPartKind& kind, CabinetTypes types, const BoxPartsRow& row) {
    switch (condition) {
    case PartCondition::Always: return true;
    case PartCondition::TypeB2D2D: return types.b2d2d;
    case PartCondition::TypeOHM: return types.ohm;
    case PartCondition::KickAbove0: return row[BoxPartsColumn::KickHeight] > 0;
    case PartCondition::QuantityAbove0: return kind.quantityColumn >= 0 && row[kind.quantityColumn] > 0;
    }
    return false;
}

// A kind with quantityColumn -1 gives its fixedQuantity; for example, Ends give 2. Any other kind
// reads its count column from the row.
float QuantityOf(const BoxPartKind& kind, const BoxPartsRow& row) {
    return kind.quantityColumn < 0 ? kind.fixedQuantity : row[static_cast<std::size_t>(kind.quantityColumn)];
}

// Seeds (row 0 of every list of the orientation) or merges one cabinet.
void TakeCabinet(BoxPartLists& lists, bool overhead, bool seed, CabinetTypes type, const BoxPartsRow& row) {
    // Base kinds are indices 0 to 11 and overhead kinds 12 to 19. The float locals named first and
    // second inside the loop shadow this bound.
    const std::size_t first = overhead ? kFirstOverheadKind : 0;
    const std::size_t last = overhead ? kBoxPartKindCount : kFirstOverheadKind;
    for (std::size_t k = first; k < last; ++k) {
        const BoxPartKind& kind = kBoxPartKinds[k];
        const bool holds = Holds(seed ? kind.seedCondition : kind.mergeCondition, kind, type, row);
        // Only merging skips a kind whose condition fails. Seeding never skips, so every list of
        // the orientation gets a row 0, which the seed test in TakeBoxParts depends on.
        if (!seed && !holds) continue;
        float q = 0, first = 0, second = 0;  // a seeding cabinet without the part: 0, 0, 0
        if (holds) {
            q = QuantityOf(kind, row);
            first = row[kind.firstColumn];
            second = row[kind.secondColumn];
        }
        // The base Shelves kind is kept in DecimalTextRows, and its lists entry is left empty.
        if (k == kBaseShelvesKind) {
            if (seed) lists.baseShelves.Add(q, first, second);
            else lists.baseShelves.Enter(q, first, second);
        } else if (seed) {
            // Add appends row 0. Enter merges into a row of the same sizes, as SizeRows does.
            lists.lists[k].Add(q, {first, second});
        } else {
            lists.lists[k].Enter(q, {first, second});
        }
    }
}

}  // namespace

BoxOrientation TakeBoxParts(BoxPartLists& lists, const CabStrRow& cabinet, const BoxPartsRow& parts) {
    const std::string_view o = TrimmedView(cabinet.Orientation);
    const BoxOrientation orientation = o == "B" ? BoxOrientation::Base
                                       : o == "O" ? BoxOrientation::Overhead
                                                  : BoxOrientation::Other;
    if (orientation == BoxOrientation::Other) return orientation;
    const bool overhead = orientation == BoxOrientation::Overhead;
    // A seeded orientation has row 0 in every list of its own.
    const bool seed = lists.lists[overhead ? kFirstOverheadKind : 0].size() == 0;
    const std::string_view type = TrimmedView(cabinet.CabinetType);
    // The type text is trimmed and compared once per cabinet rather than once per kind.
    TakeCabinet(lists, overhead, seed, {type == "B2D2D", type == "OHM"}, parts);
    return orientation;
}

BoxPartLists CollectBoxParts(JobTables& tables) {
    BoxPartLists lists;
    // Resets the flags and counts so that collecting again does not add to earlier counts.
    tables.BaseFlag = tables.OverheadFlag = tables.BaseCount = tables.OverheadCount = 0;
    // Rows beyond the shorter of the two tables are ignored.
    const std::size_t rows = std::min(tables.CabStr.size(), tables.BoxParts.size());
    for (std::size_t c = 0; c < rows; ++c) {
        // A cabinet of another orientation changes neither flag nor count.
        switch (TakeBoxParts(lists, tables.CabStr[c], tables.BoxParts[c])) {
        case BoxOrientation::Base:
            tables.BaseFlag = 1;
            ++tables.BaseCount;
            break;
        case BoxOrientation::Overhead:
            tables.OverheadFlag = 1;
            ++tables.OverheadCount;
            break;
        case BoxOrientation::Other:
            break;
        }
    }
    return lists;
}

}  // namespace trevano::tallybook
