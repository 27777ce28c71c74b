/*
 * Holds the standards editor's 66 inputs in one constant table, with a lookup by name and the item
 * texts of the list kinds. The table is a function-local static, built once on the first call and
 * shared by reference. A row's position is its index everywhere else: entries[i] in FillEntries
 * and ReadEntriesInto, and the invalid-input index that SAVE reports, all refer to
 * StandardsInputs()[i]. Rows run page by page, left column then right, which is not the Enter
 * order; Enter follows each row's successor name. The list kinds' item order must match the codes
 * that the fill and read rules give each index.
 */
#include "StandardsInputs.h"

namespace trevano {

namespace {

using K = StandardsInputKind;
using E = EnterRule;
using R = CabinetRecord;

// kBox is the height of every text input (Dimension, Name) and kList the height of every list
// input (YesNo, Construction, Units). Changing one of them resizes all inputs of that sort at
// once, while each row keeps its own left, top and width. Both are in the same units as the rest
// of each TwipsBox.
constexpr double kBox = 360, kList = 315;  // heights of a text box and a list

}  // namespace

// Each row gives, in order: name, page, label name, caption, kind, record field, design text,
// Enter rule, successor, branch list, disabled-at-design flag, box {left, top, width, height},
// label left and label width. List rows carry no design text. The field's type must fit the kind:
// float for Dimension, FixedText<25> for Name, FixedText<1> for YesNo and Units, and int16 for
// Construction. The initializer takes at most kStandardsInputCount rows, so an added row needs
// that count raised. Enter can cross pages: EDITOHDDSPACE on page 1 leads to OHSHELFCLEAR on page
// 3, which leads back to OHBACKCON on page 1.
const std::array<StandardsInput, kStandardsInputCount>& StandardsInputs() {
    // Label names the old form did not give are numbered from the free ones.
    static const std::array<StandardsInput, kStandardsInputCount> inputs = {{
        // ---- page 0, "Base Standards": left column
        {"EDITCabinetHght", 0, "Label13", "Box Height ==============:", K::Dimension, &R::CabinetHeight, "36", E::Plain, "EDITCabinetDpth", {}, false, {3300, 480, 1350, kBox}, 120, 3150},
        {"EDITCabinetDpth", 0, "Label7", "Box Depth ===============:", K::Dimension, &R::CabinetDepth, "24", E::Plain, "EDITENDMATTHCK", {}, false, {3300, 855, 1350, kBox}, 120, 3150},
        {"EDITENDMATTHCK", 0, "Label12", "End Material Thickness ==:", K::Dimension, &R::EndThickness, ".75", E::Plain, "EDITFLRTHCK", {}, false, {3300, 1350, 1350, kBox}, 120, 3150},
        {"EDITFLRTHCK", 0, "Label6", "Floor Material Thickness :", K::Dimension, &R::FloorThickness, ".75", E::Plain, "EDITBRCMATTHCK", {}, false, {3300, 1730, 1350, kBox}, 120, 3150},
        {"EDITBRCMATTHCK", 0, "Label16", "Nailer Material Thickness:", K::Dimension, &R::NailerThickness, ".75", E::Guarded, "EDITSPARTTHCK", {}, false, {3300, 2110, 1350, kBox}, 120, 3150},
        {"EDITSPARTTHCK", 0, "Label40", "Short Partition Thickness:", K::Dimension, &R::PartitionThickness, ".25", E::Plain, "EDITTSTHCK", {}, false, {3300, 2490, 1350, kBox}, 120, 3150},
        {"EDITTSTHCK", 0, "Label41", "Top Rail Height =========:", K::Dimension, &R::TopRailHeight, ".25", E::Plain, "TopRailWidth", {}, false, {3300, 3000, 1350, kBox}, 120, 3150},
        {"TopRailWidth", 0, "Label11", "Top Rail Width ==========:", K::Dimension, &R::TopRailWidth, ".25", E::Plain, "EDITBASEBRW", {}, false, {3300, 3393, 1350, kBox}, 120, 3150},
        {"EDITBASEBRW", 0, "Label4", "Rail Height =============:", K::Dimension, &R::RailHeight, "1.5", E::Plain, "RailWidth", {}, false, {3300, 3786, 1350, kBox}, 120, 3150},
        {"RailWidth", 0, "Label18", "Rail Width ==============:", K::Dimension, &R::RailWidth, "1.5", E::Plain, "EDITTOPBRACEWDTH", {}, false, {3300, 4179, 1350, kBox}, 120, 3150},
        {"EDITTOPBRACEWDTH", 0, "Label17", "Nailer Height ===========:", K::Dimension, &R::NailerHeight, "4", E::Plain, "TopSupWidth", {}, false, {3300, 4572, 1350, kBox}, 120, 3150},
        {"TopSupWidth", 0, "Label29", "Top Support Width =======:", K::Dimension, &R::TopSupportWidth, "4", E::Plain, "EDITFullTop", {}, false, {3300, 4965, 1350, kBox}, 120, 3150},
        {"EDITFullTop", 0, "Label64", "Full Top ================:", K::YesNo, &R::FullTop, {}, E::Guarded, "EDITDDSPACE", {}, false, {3525, 5408, 900, kList}, 120, 3150},
        // ---- page 0: right column
        {"EDITDDSPACE", 0, "Label28", "Double Door Spacing =====:", K::Dimension, &R::DoubleDoorSpacing, ".125", E::Plain, "EDITDOOROVERLAY", {}, false, {7995, 495, 1350, kBox}, 4830, 3120},
        {"EDITDOOROVERLAY", 0, "Label2", "Door Overlay - Ends =====:", K::Dimension, &R::DoorOverlayEnds, ".625", E::Guarded, "EDITDOORTOPOVLY", {}, false, {7995, 878, 1350, kBox}, 4830, 3120},
        {"EDITDOORTOPOVLY", 0, "Label14", "Door Overlay - Top ======:", K::Dimension, &R::DoorOverlayTop, ".5", E::Plain, "DoorBotOvly", {}, false, {7995, 1261, 1350, kBox}, 4830, 3120},
        {"DoorBotOvly", 0, "Label68", "Door Overlay - Bottom ===:", K::Dimension, &R::DoorOverlayBottom, ".5", E::Guarded, "EDITDRFTTOPOVLY", {}, false, {7995, 1644, 1350, kBox}, 4830, 3120},
        {"EDITDRFTTOPOVLY", 0, "Label27", "Drawer Front Ovly-Top ===: ", K::Dimension, &R::FrontOverlayTop, ".5", E::Plain, "EDITDRWFRNTBOTOVLY", {}, false, {7995, 2027, 1350, kBox}, 4830, 3120},
        {"EDITDRWFRNTBOTOVLY", 0, "Label25", "Drawer Front Ovly-Bottom :", K::Dimension, &R::FrontOverlayBottom, ".5", E::Guarded, "EDITDFSPACE", {}, false, {7995, 2410, 1350, kBox}, 4830, 3120},
        {"EDITDFSPACE", 0, "Label3", "Drawer Front Vert Spacing:", K::Dimension, &R::FrontVerticalSpacing, ".25", E::Plain, "EDITKickHght", {}, false, {7995, 2793, 1350, kBox}, 4830, 3120},
        {"EDITKickHght", 0, "Label10", "Toe Kick Height =========:", K::Dimension, &R::KickHeight, "4", E::Plain, "EDITKICKDEPTH", {}, false, {7995, 3176, 1350, kBox}, 4830, 3120},
        {"EDITKICKDEPTH", 0, "Label5", "Toe Kick Depth ==========:", K::Dimension, &R::KickDepth, "2", E::Plain, "BACKCON", {}, false, {7995, 3559, 1350, kBox}, 4830, 3120},
        {"BACKCON", 0, "Label39", "Back Installation Type ==:", K::Construction, &R::BackConstruction, {}, E::Plain, "EDITBACKTHCK", {}, false, {7995, 3942, 1350, kList}, 4830, 3120},
        {"EDITBACKTHCK", 0, "Label48", "Back Thickness ==========:", K::Dimension, &R::BackThickness, ".25", E::Branch, "EDITFLRDADO", "BACKCON", false, {7995, 4280, 1350, kBox}, 4830, 3120},
        {"EDITFLRDADO", 0, "Label42", "Floor Rabit =============:", K::Dimension, &R::FloorDado, ".375", E::Plain, "EDITNLERDADO", {}, true, {7995, 4663, 1350, kBox}, 4830, 3120},
        {"EDITNLERDADO", 0, "Label43", "Nailer Rabit ============:", K::Dimension, &R::NailerDado, "4", E::Plain, "EDITENDDADO", {}, true, {7995, 5046, 1350, kBox}, 4830, 3120},
        {"EDITENDDADO", 0, "Label44", "End Rabit ===============:", K::Dimension, &R::EndDado, "2", E::Guarded, "SAVE", {}, true, {7995, 5430, 1350, kBox}, 4830, 3120},
        // ---- page 1, "Overhead Standards": left column
        {"EDITOHCABHEIGHT", 1, "Label30", "Box Height ==============:", K::Dimension, &R::OHCabinetHeight, "30", E::Plain, "EDITOHCABDEPTH", {}, false, {3300, 480, 1395, kBox}, 120, 3150},
        {"EDITOHCABDEPTH", 1, "Label31", "Box Depth ===============:", K::Dimension, &R::OHCabinetDepth, "12", E::Plain, "EDITOHENDMATTHCK", {}, false, {3300, 900, 1395, kBox}, 120, 3150},
        {"EDITOHENDMATTHCK", 1, "Label32", "End Material Thickness ==:", K::Dimension, &R::OHEndThickness, ".75", E::Plain, "EDITTOPTHCK", {}, false, {3300, 1320, 1395, kBox}, 120, 3150},
        {"EDITTOPTHCK", 1, "Label33", "Top Material Thickness ==:", K::Dimension, &R::OHTopThickness, ".75", E::Plain, "EDITBOTTHCK", {}, false, {3300, 1740, 1395, kBox}, 120, 3150},
        {"EDITBOTTHCK", 1, "Label34", "Bottom Material Thickness:", K::Dimension, &R::OHBottomThickness, ".75", E::Plain, "EDITOHTOPBRCWIDTH", {}, false, {3300, 2160, 1395, kBox}, 120, 3150},
        {"EDITOHTOPBRCWIDTH", 1, "Label35", "Upper Nailer Height =====:", K::Dimension, &R::OHUpperNailerHeight, "2.25", E::Plain, "EDITOHBOTBRCWIDTH", {}, false, {3300, 2580, 1395, kBox}, 120, 3150},
        {"EDITOHBOTBRCWIDTH", 1, "Label36", "Lower Nailer Height =====:", K::Dimension, &R::OHLowerNailerHeight, "2.25", E::Plain, "MicroOpening", {}, false, {3300, 3000, 1395, kBox}, 120, 3150},
        {"MicroOpening", 1, "Label37", "Microwave Opening Height :", K::Dimension, &R::MicrowaveOpening, "2.25", E::Plain, "EDITOHDOOROVERLAY", {}, false, {3300, 3420, 1395, kBox}, 120, 3150},
        // ---- page 1: right column
        {"EDITOHDOOROVERLAY", 1, "Label38", "Door Overlay- Ends ====:", K::Dimension, &R::OHDoorOverlayEnds, ".5", E::Plain, "EDITOHTOPDOOROVLY", {}, false, {7800, 480, 1395, kBox}, 4830, 2940},
        {"EDITOHTOPDOOROVLY", 1, "Label51", "Door Overlay- Top =====:", K::Dimension, &R::OHDoorOverlayTop, ".5", E::Plain, "EDITOHBOTDOOROVLY", {}, false, {7800, 900, 1395, kBox}, 4830, 2940},
        {"EDITOHBOTDOOROVLY", 1, "Label52", "Door Overlay- Bottom ==:", K::Dimension, &R::OHDoorOverlayBottom, ".5", E::Plain, "EDITOHDDSPACE", {}, false, {7800, 1320, 1395, kBox}, 4830, 2940},
        {"EDITOHDDSPACE", 1, "Label53", "Double Door Spacing ===:", K::Dimension, &R::OHDoubleDoorSpacing, ".75", E::Plain, "OHSHELFCLEAR", {}, false, {7800, 1740, 1395, kBox}, 4830, 2940},
        {"OHBACKCON", 1, "Label57", "Back Installation Type :", K::Construction, &R::OHBackConstruction, {}, E::Plain, "EDITOHBACKTHCK", {}, false, {7800, 2160, 1395, kList}, 4830, 2940},
        {"EDITOHBACKTHCK", 1, "Label60", "Back Thickness ========:", K::Dimension, &R::OHBackThickness, ".25", E::Branch, "EDITOHENDDADO", "OHBACKCON", false, {7800, 2580, 1395, kBox}, 4830, 2940},
        {"EDITOHENDDADO", 1, "Label50", "End Rabit =============:", K::Dimension, &R::OHEndDado, ".375", E::Plain, "OHNLERDADO", {}, true, {7800, 3000, 1395, kBox}, 4830, 2940},
        {"OHNLERDADO", 1, "Label49", "Upper Nailer Rabit ====:", K::Dimension, &R::OHUpperNailerDado, "4", E::Plain, "OHLNAILERDADO", {}, true, {7800, 3420, 1395, kBox}, 4830, 2940},
        {"OHLNAILERDADO", 1, "Label56", "Lower Nailer Rabit ====:", K::Dimension, &R::OHLowerNailerDado, "2.25", E::Guarded, "SAVE", {}, false, {7800, 3840, 1395, kBox}, 4830, 2940},
        // ---- page 2, "Drawer Boxes": left column
        {"EDITDrawrOpenHgt", 2, "Label19", "Drawer Opening Height ===:", K::Dimension, &R::DrawerOpeningHeight, "5", E::Plain, "EDITDMT", {}, false, {3300, 480, 1380, kBox}, 120, 3150},
        {"EDITDMT", 2, "Label20", "Drawer Material Thickness:", K::Dimension, &R::DrawerMaterialThickness, ".5", E::Plain, "DBCONST", {}, false, {3300, 900, 1380, kBox}, 120, 3150},
        {"DBCONST", 2, "Label21", "Box Construction Type ===:", K::Construction, &R::DrawerBoxConstruction, {}, E::Plain, "EDITDBOTTHCK", {}, false, {3300, 1320, 1380, kList}, 120, 3150},
        {"EDITDBOTTHCK", 2, "Label22", "Drawer Bottom Thickness =:", K::Dimension, &R::DrawerBottomThickness, ".375", E::Guarded, "DrwrDadoDepth", {}, false, {3300, 1740, 1380, kBox}, 120, 3150},
        {"DrwrDadoDepth", 2, "Label59", "Bottom Dado Depth =======:", K::Dimension, &R::DrawerDadoDepth, ".375", E::Plain, "EDITDRSDCLEAR", {}, false, {3300, 2160, 1380, kBox}, 120, 3150},
        // ---- page 2: right column
        {"EDITDRSDCLEAR", 2, "Label23", "Drawer Side Clearance ===:", K::Dimension, &R::DrawerSideClearance, "1.0625", E::Plain, "EDITDRHTCLEAR", {}, false, {7995, 480, 1380, kBox}, 4830, 3120},
        {"EDITDRHTCLEAR", 2, "Label24", "Drawer Height Clearance =:", K::Dimension, &R::DrawerHeightClearance, ".5", E::Plain, "EDITRUNNERLENGTH", {}, false, {7995, 900, 1380, kBox}, 4830, 3120},
        {"EDITRUNNERLENGTH", 2, "Label26", "Drawer Box Depth ========:", K::Dimension, &R::DrawerBoxDepth, "21", E::Plain, "EDITDOVETAILLGTH", {}, false, {7995, 1320, 1380, kBox}, 4830, 3120},
        {"EDITDOVETAILLGTH", 2, "Label61", "Dovetail Depth ==========:", K::Dimension, &R::DovetailDepth, ".375", E::Guarded, "SAVE", {}, false, {7995, 1740, 1380, kBox}, 4830, 3120},
        // ---- page 3, "Misc.": the two yes/no lists side by side
        {"BaseShelves", 3, "Label55", "Calculate Base Shelves ===:", K::YesNo, &R::BaseShelves, {}, E::Guarded, "OHShelves", {}, false, {3420, 420, 900, kList}, 120, 3240},
        {"OHShelves", 3, "Label54", "Calculate Overhead Shelves =:", K::YesNo, &R::OHShelves, {}, E::Plain, "EDITCLIPCLEAR", {}, false, {8340, 420, 900, kList}, 4830, 3450},
        // ---- page 3: one column of eight boxes, then the units
        {"EDITCLIPCLEAR", 3, "Label45", "Shelf Clip Clearance ========:", K::Dimension, &R::ShelfClipClearance, ".25", E::Guarded, "EDITSHELFCLEAR", {}, false, {4860, 1080, 1470, kBox}, 1200, 3600},
        {"EDITSHELFCLEAR", 3, "Label62", "Base Shelf Front Clearance ==:", K::Dimension, &R::ShelfFrontClearance, ".25", E::Guarded, "DimsType", {}, false, {4860, 1500, 1470, kBox}, 1200, 3600},
        {"OHSHELFCLEAR", 3, "Label47", "OH Shelf Front Clearance ====:", K::Dimension, &R::OHShelfFrontClearance, ".25", E::Plain, "OHBACKCON", {}, false, {4860, 1920, 1470, kBox}, 1200, 3600},
        {"ShelfMax", 3, "Label58", "Max Opening Height w/o Shelf :", K::Dimension, &R::ShelfMaxOpening, ".25", E::Plain, "ShelfSpacing", {}, false, {4860, 2340, 1470, kBox}, 1200, 3600},
        {"ShelfSpacing", 3, "Label46(1)", "Approximate Shelf Spacing ===:", K::Dimension, &R::ShelfSpacing, ".25", E::Plain, "EDITDOOREDGE", {}, false, {4860, 2760, 1470, kBox}, 1200, 3600},
        {"EDITDOOREDGE", 3, "Label63", "Door Edging Thickness =======:", K::Dimension, &R::DoorEdging, ".25", E::Plain, "EDITDFEDGE", {}, false, {4860, 3180, 1470, kBox}, 1200, 3600},
        {"EDITDFEDGE", 3, "Label65", "Drawer Front Edging Thickness:", K::Dimension, &R::FrontEdging, ".25", E::Plain, "EDITBOXEDGE", {}, false, {4860, 3600, 1470, kBox}, 1200, 3600},
        {"EDITBOXEDGE", 3, "Label66", "Box Face Edging Thickness ===:", K::Dimension, &R::BoxEdging, ".25", E::Plain, "DimsType", {}, false, {4860, 4020, 1470, kBox}, 1200, 3600},
        {"DimsType", 3, "Label67", "Input/Output Dimensions =====:", K::Units, &R::Units, {}, E::Plain, "EDITCOMPANYNAME", {}, false, {4860, 4500, 1920, kList}, 1200, 3600},
        // ---- page 3: the job and company names
        {"EDITJOB", 3, "Label69", "Current Job Name:", K::Name, &R::JobName, "Sample Job", E::Plain, "EDITCOMPANYNAME", {}, false, {2220, 5160, 2460, kBox}, 120, 2040},
        {"EDITCOMPANYNAME", 3, "Label70", "Company Name:", K::Name, &R::CompanyName, "Sample Cabinet Shop", E::Guarded, "SAVE", {}, false, {6600, 5160, 2460, kBox}, 4830, 1680},
    }};
    // Every string_view in the rows views a string literal, so the returned rows stay valid for
    // the whole run. Guarded rows lead to inputs that can be disabled. EDITBRCMATTHCK leads to
    // EDITSPARTTHCK, which is off on the base screen for every type but B2D2D. EDITFullTop leads
    // to EDITDDSPACE, which is off for B1D, B1D1D and the drawer screen. EDITDBOTTHCK leads to
    // DrwrDadoDepth, which DBCONST switches. The Branch rows EDITBACKTHCK and EDITOHBACKTHCK name
    // their construction list in branchList. Enter from either one goes to SAVE under Overlay, and
    // to EDITFLRDADO or EDITOHENDDADO under Inset.
    return inputs;
}

// Compares the name against each row's name in table order and returns the first match; the 66
// names are all distinct, so that is the only match. Label names and captions are not searched.
// "SAVE", a successor that is not a row, gives -1, and so do the empty places in
// kConstructionRules. A caller must therefore check for -1 before indexing the table.
int StandardsInputIndex(std::string_view name) {
    // The reference is to the shared static table, so the lookup builds nothing and copies no row.
    const auto& inputs = StandardsInputs();
    // A linear pass over 66 rows. string_view equality is exact and case-sensitive, so "editjob"
    // does not find EDITJOB, and trailing blanks are not trimmed.
    for (int i = 0; i < kStandardsInputCount; ++i)
        if (inputs[i].name == name) return i;
    // Reached for any name not in the table, an empty one included.
    return -1;
}

// Item order is the list index that the fill and read rules store. Index 0 is "Y", construction 1
// and units "D"; index 1 is "N", construction 2 and "F"; index 2 is "M". UnitsOfSelection uses the
// same order.
std::vector<std::string_view> ListItems(StandardsInputKind kind) {
    switch (kind) {
        // Filling picks index 0 only for a stored "Y". Any other byte, a blank or zero included,
        // shows "No", and saving then writes "N".
        case K::YesNo: return {"Yes", "No"};
        // A stored construction value of 1 shows "Overlay". Any other value, 0 included, shows
        // "Inset" and is saved back as 2.
        case K::Construction: return {"Overlay", "Inset"};
        // A stored "D" fills index 0 and "F" fills index 1; any other code fills "Metrics" and is
        // saved as "M". With "F", dimension boxes are filled and left as inch fractions, otherwise
        // as decimals.
        case K::Units: return {"Decimal Inches", "Fractional Inches", "Metrics"};
        // Dimension and Name are text boxes and get no items; IsTextInput picks out exactly these
        // two kinds.
        default: return {};
    }
}

}  // namespace trevano
