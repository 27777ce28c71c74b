#include "tallybook/boxparts/BoxPartLists.h"

#include "common/CabinetRecord.h"

#include <algorithm>
#include <optional>
#include <string>

namespace trevano::tallybook {
namespace {

bool Holds(PartCondition condition, const BoxPartKind& kind, const std::string& type, const BoxPartsRow& row) {
    switch (condition) {
    case PartCondition::Always: return true;
    case PartCondition::TypeB2D2D: return type == "B2D2D";
    case PartCondition::TypeOHM: return type == "OHM";
    case PartCondition::KickAbove0: return row[BoxPartsColumn::KickHeight] > 0;
    case PartCondition::QuantityAbove0: return kind.quantityColumn >= 0 && row[kind.quantityColumn] > 0;
    }
    return false;
}

float QuantityOf(const BoxPartKind& kind, const BoxPartsRow& row) {
    return kind.quantityColumn < 0 ? kind.fixedQuantity : row[static_cast<std::size_t>(kind.quantityColumn)];
}

// Seeds (row 0 of every list of the orientation) or merges one cabinet.
void TakeCabinet(BoxPartLists& lists, bool overhead, bool seed, const std::string& type, const BoxPartsRow& row) {
    for (std::size_t k = 0; k < kBoxPartKindCount; ++k) {
        const BoxPartKind& kind = kBoxPartKinds[k];
        if (kind.overhead != overhead) continue;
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
    std::optional<std::size_t> baseSeed;
    std::optional<std::size_t> overheadSeed;
    // Seeding: the first cabinet of each orientation.
    for (std::size_t c = 0; c < rows; ++c) {
        const std::string o = TrimmedText(tables.CabStr[c].Orientation);
        const std::string type = TrimmedText(tables.CabStr[c].CabinetType);
        if (o == "B" && tables.BaseFlag != 1) {
            TakeCabinet(lists, false, true, type, tables.BoxParts[c]);
            baseSeed = c;
            tables.BaseCount = 1;
            tables.BaseFlag = 1;
        } else if (o == "O" && tables.OverheadFlag != 1) {
            TakeCabinet(lists, true, true, type, tables.BoxParts[c]);
            overheadSeed = c;
            tables.OverheadFlag = 1;
            tables.OverheadCount = 1;
        }
    }
    // Merging: every other cabinet of the two orientations.
    for (std::size_t c = 0; c < rows; ++c) {
        const std::string o = TrimmedText(tables.CabStr[c].Orientation);
        const std::string type = TrimmedText(tables.CabStr[c].CabinetType);
        if (o == "B" && c != baseSeed) {
            TakeCabinet(lists, false, false, type, tables.BoxParts[c]);
            ++tables.BaseCount;
        } else if (o == "O" && c != overheadSeed) {
            TakeCabinet(lists, true, false, type, tables.BoxParts[c]);
            ++tables.OverheadCount;
        }
    }
    return lists;
}

}  // namespace trevano::tallybook
