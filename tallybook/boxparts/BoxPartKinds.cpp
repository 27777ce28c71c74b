/*
 * Holds the twenty box part kinds, twelve base then eight overhead, as one constant table.
 * BoxPartLists reads each entry to decide which cabinets bring the part, where its quantity and
 * sizes sit in a BoxParts row, and whether to seed or merge. MPARTSLIST walks the same entries in
 * index order to print part lines and square-foot totals. Positions matter: kFirstOverheadKind
 * (12) and kBaseShelvesKind (11) index into this table, so inserting or moving an entry shifts
 * which kinds those constants name.
 */
#include "tallybook/boxparts/BoxPartKinds.h"

#include "tallybook/process/JobTables.h"

namespace trevano::tallybook {

namespace {
namespace C = BoxPartsColumn;
// Turns a BoxPartsColumn into the int quantityColumn field, where -1 is kept for kinds that use
// fixedQuantity.
constexpr int Col(std::size_t column) { return static_cast<int>(column); }
// Short aliases that keep each table entry to about two lines.
constexpr PartCondition Always = PartCondition::Always;
constexpr ProductRounding Once = ProductRounding::OnceAfterBoth;
constexpr ProductRounding Each = ProductRounding::EachMultiplication;
}  // namespace

// Field order is overhead, item, label, quantityColumn, fixedQuantity, firstColumn, secondColumn,
// seedCondition, mergeCondition, opening, rounding. For example, base Ends has quantityColumn -1
// and fixedQuantity 2, so every base cabinet brings 2 ends sized EndWidth by EndLength. Tops have
// fixedQuantity 0 and take their count from the TopCount column. Short Partitions use TypeB2D2D as
// both conditions, so a seeding cabinet of another type writes 0, 0, 0 and later cabinets of
// another type are skipped.
const std::array<BoxPartKind, kBoxPartKindCount> kBoxPartKinds = {{
    // Base cabinets, stacks of drawers included.
    {false, "Ends", " Square Feet for ENDS", -1, 2, C::EndWidth, C::EndLength, Always, Always, OpeningBlank::None, Once},
    {false, "Tops", " Square Feet for TOPS", Col(C::TopCount), 0, C::FloorWidth, C::InsideWidth, Always, Always,
     OpeningBlank::A, Each},
    {false, "Floors", " Square Feet for FLOORS", -1, 1, C::FloorWidth, C::InsideWidth, Always, Always,
     OpeningBlank::A, Once},
    {false, "Short Partitions", " Square Feet for SHORT PARTITIONS", -1, 1, C::PartitionHeight, C::PartitionWidth,
     PartCondition::TypeB2D2D, PartCondition::TypeB2D2D, OpeningBlank::A, Once},
    {false, "Kicks", " Square Feet for KICKS", -1, 1, C::KickHeight, C::KickLength, PartCondition::KickAbove0, Always,
     OpeningBlank::A, Once},
    {false, "Bottom Braces", " Square Feet for BOTTOM BRACES", -1, 1, C::KickHeight, C::InsideWidth,
     PartCondition::KickAbove0, Always, OpeningBlank::A, Once},
    {false, "Nailers", " Square Feet for NAILERS", -1, 1, C::NailerHeight, C::InsideWidth, Always, Always,
     OpeningBlank::A, Once},
    {false, "TopRails", " Square Feet for TOP RAILS", Col(C::TopRailCount), 0, C::TopRailWidth, C::InsideWidth,
     Always, Always, OpeningBlank::A, Each},
    {false, "Rails", " Square Feet for RAILS", Col(C::RailCount), 0, C::RailWidth, C::InsideWidth, Always, Always,
     OpeningBlank::A, Once},
    {false, "Top Supports", " Square Feet for TOP SUPPORTS", Col(C::TopSupportCount), 0, C::TopSupportWidth,
     C::TopSupportLength, Always, Always, OpeningBlank::A, Once},
    {false, "Backs", " Square Feet for BACKS", -1, 1, C::BackWidth, C::BackHeight, Always, Always, OpeningBlank::A,
     Each},
    {false, "Shelves", " Square Feet for SHELVES", Col(C::ShelfCount), 0, C::ShelfDepth, C::ShelfLength, Always,
     PartCondition::QuantityAbove0, OpeningBlank::A, Each /* summed in double instead */},
    // Overhead cabinets.
    {true, "Ends", " Square Feet for ENDS", -1, 2, C::EndWidth, C::EndLength, Always, Always, OpeningBlank::B, Each},
    {true, "Tops", " Square Feet for TOPS", -1, 1, C::OHTopDepth, C::OHInsideWidth, Always, Always, OpeningBlank::B,
     Each},
    {true, "Bottoms", " Square Feet for BOTTOMS", -1, 1, C::OHBottomDepth, C::OHInsideWidth, Always, Always,
     OpeningBlank::B, Each},
    {true, "Micro Shelf", " Square Feet for MICROWAVE FIXED SHELVES", -1, 1, C::OHFixedShelfDepth, C::OHInsideWidth,
     PartCondition::TypeOHM, PartCondition::TypeOHM, OpeningBlank::B, Each},
    {true, "Upper Nailers", " Square Feet for UPPER NAILERS", -1, 1, C::OHUpperNailerHeight, C::OHInsideWidth,
     Always, Always, OpeningBlank::B, Each},
    {true, "Lower Nailers", " Square Feet for LOWER NAILERS", -1, 1, C::OHLowerNailerHeight, C::OHInsideWidth,
     Always, Always, OpeningBlank::B, Each},
    {true, "Backs", " Square Feet for BACKS", -1, 1, C::OHBackWidth, C::OHBackHeight, Always, Always,
     OpeningBlank::B, Each},
    {true, "Shelves", " Square Feet for SHELVES", Col(C::OHShelfCount), 0, C::OHShelfDepth, C::OHShelfLength, Always,
     PartCondition::QuantityAbove0, OpeningBlank::A, Each},
}};

}  // namespace trevano::tallybook
