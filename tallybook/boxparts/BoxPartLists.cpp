#include "tallybook/boxparts/BoxPartLists.h"

#include "common/CabinetRecord.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace trevano::tallybook {
namespace {

// What the kinds' conditions ask of a cabinet's trimmed type, found once.
struct CabinetTypes {
    bool b2d2d = false;
    bool ohm = false;
};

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

float QuantityOf(const BoxPartKind& kind, const BoxPartsRow& row) {
    return kind.quantityColumn < 0 ? kind.fixedQuantity : row[static_cast<std::size_t>(kind.quantityColumn)];
}

// Seeds (row 0 of every list of the orientation) or merges one cabinet.
void TakeCabinet(BoxPartLists& lists, bool overhead, bool seed, CabinetTypes type, const BoxPartsRow& row) {
    const std::size_t first = overhead ? kFirstOverheadKind : 0;
    const std::size_t last = overhead ? kBoxPartKindCount : kFirstOverheadKind;
    for (std::size_t k = first; k < last; ++k) {
        const BoxPartKind& kind = kBoxPartKinds[k];
        const bool holds = Holds(seed ? kind.seedCondition : kind.mergeCondition, kind, type, row);
        if (!seed && !holds) continue;
        float q = 0, first = 0, second = 0;  // a seeding cabinet without the part: 0, 0, 0
        if (holds) {
            q = QuantityOf(kind, row);
            first = row[kind.firstColumn];
            second = row[kind.secondColumn];
        }
        if (k == kBaseShelvesKind) {
            if (seed) lists.baseShelves.Add(q, first, second);
            else lists.baseShelves.Enter(q, first, second);
        } else if (seed) {
            lists.lists[k].Add(q, {first, second});
        } else {
            lists.lists[k].Enter(q, {first, second});
        }
    }
}

}  // namespace

BoxPartLists CollectBoxParts(JobTables& tables) {
    BoxPartLists lists;
    tables.BaseFlag = tables.OverheadFlag = tables.BaseCount = tables.OverheadCount = 0;
    const std::size_t rows = std::min(tables.CabStr.size(), tables.BoxParts.size());
    // Each row's trimmed orientation and the types the conditions ask for.
    enum class Orientation { Base, Overhead, Other };
    std::vector<Orientation> orientation(rows);
    std::vector<CabinetTypes> types(rows);
    for (std::size_t c = 0; c < rows; ++c) {
        const std::string_view o = TrimmedView(tables.CabStr[c].Orientation);
        orientation[c] = o == "B" ? Orientation::Base : o == "O" ? Orientation::Overhead : Orientation::Other;
        const std::string_view type = TrimmedView(tables.CabStr[c].CabinetType);
        types[c] = {type == "B2D2D", type == "OHM"};
    }
    std::optional<std::size_t> baseSeed;
    std::optional<std::size_t> overheadSeed;
    // Seeding: the first cabinet of each orientation.
    for (std::size_t c = 0; c < rows; ++c) {
        if (orientation[c] == Orientation::Base && tables.BaseFlag != 1) {
            TakeCabinet(lists, false, true, types[c], tables.BoxParts[c]);
            baseSeed = c;
            tables.BaseCount = 1;
            tables.BaseFlag = 1;
        } else if (orientation[c] == Orientation::Overhead && tables.OverheadFlag != 1) {
            TakeCabinet(lists, true, true, types[c], tables.BoxParts[c]);
            overheadSeed = c;
            tables.OverheadFlag = 1;
            tables.OverheadCount = 1;
        }
    }
    // Merging: every other cabinet of the two orientations.
    for (std::size_t c = 0; c < rows; ++c) {
        if (orientation[c] == Orientation::Base && c != baseSeed) {
            TakeCabinet(lists, false, false, types[c], tables.BoxParts[c]);
            ++tables.BaseCount;
        } else if (orientation[c] == Orientation::Overhead && c != overheadSeed) {
            TakeCabinet(lists, true, false, types[c], tables.BoxParts[c]);
            ++tables.OverheadCount;
        }
    }
    return lists;
}

}  // namespace trevano::tallybook
