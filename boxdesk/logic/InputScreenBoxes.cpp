/*
 * Holds one constant table of InputBox entries per screen kind and derives from it what a screen
 * needs: the box list, lookup by name, the Enter successor and the text each box shows for a
 * cabinet. InputBoxText renders a field through std::visit on the box's member pointer, with one
 * overload per kind of field: float lengths by the cabinet's units, fixed texts trimmed and turned
 * into UTF-8, counts as whole numbers. InputScreenTexts applies this to every box not marked
 * NotFilled, in table order.
 */
#include "InputScreenBoxes.h"

#include "common/CodePage.h"
#include "common/TextRules.h"

#include <array>

namespace trevano {

namespace {

using K = InputBoxKind;
using F = InputBoxFill;
using R = CabinetRecord;

// A cabinet without a drawer goes from the overlay on to its cut list; with
// a drawer, on to the sink choice.
std::string_view AfterBaseOverlay(const CabinetRecord& cabinet) {
    // Compared trimmed, so padding in the stored type does not decide the match: "B1D" or "B2D"
    // goes to the cut list, any other type, blank included, to "sboxy".
    const std::string type = Trimmed(cabinet.CabinetType);
    return type == "B1D" || type == "B2D" ? "PRDCLIST" : "sboxy";
}

// Later fields keep their defaults unless given, in the order successorRule, fill,
// emptiedForNewCabinet, tabMovesOn; so this table's length box is emptied for a new cabinet but
// Tab does not move on from it, unlike the overhead table's.
constexpr std::array kBaseBoxes = {
    InputBox{"CABID", "Cabinet ID ------------:", K::Id, &R::CabinetID, 12, "CABLGTH", nullptr, F::Filled, true},
    InputBox{"CABLGTH", "Cabinet Length --------:", K::Dimension, &R::CabinetLength, 12, "PRDCLIST", nullptr,
             F::FilledPlainOnReturn, true},
    InputBox{"CABHGT", "Cabinet Height --------:", K::Dimension, &R::CabinetHeight, 12, "CABDPTH"},
    InputBox{"CABDPTH", "Cabinet Depth ---------:", K::Dimension, &R::CabinetDepth, 12, "KICKHGT"},
    InputBox{"KICKHGT", "Kick Height -----------:", K::Dimension, &R::KickHeight, 12, "EndThickness"},
    InputBox{"EndThickness", "End Material Thickness :", K::Dimension, &R::EndThickness, 12, "TopRailHeight"},
    InputBox{"TopRailHeight", "Top Rail Height -------:", K::Dimension, &R::TopRailHeight, 12, "ENDOVLY"},
    InputBox{"ENDOVLY", "Door Overlay-Ends -----:", K::Dimension, &R::DoorOverlayEnds, 12, "", AfterBaseOverlay},
    InputBox{"DOHGT", "Drawer Opening Height -:", K::Dimension, &R::DrawerOpeningHeight, 12, "PRDCLIST"},
    InputBox{"KickExt", "Kick Extension?", K::Dimension, &R::KickExtension, 10, "PRDCLIST", nullptr, F::NotFilled},
    InputBox{"txtCabNotes", "Cabinet Notes:", K::Notes, &R::CabinetNotes, 150, "PRDCLIST"},
};

// Enter runs in two chains, both ending on the cut list: the id and the
// length (Tab too leaves the length for the cut list), and the height down
// to the overlay.
constexpr std::array kOverheadBoxes = {
    InputBox{"CABID", "Cabinet ID-------------:", K::Id, &R::CabinetID, 12, "CABLGTH", nullptr, F::Filled, true},
    InputBox{"CABLGTH", "Cabinet Length---------:", K::Dimension, &R::CabinetLength, 12, "PRDCLIST", nullptr,
             F::FilledPlainOnReturn, true, true},
    InputBox{"CABHGT", "Cabinet Height---------:", K::Dimension, &R::OHCabinetHeight, 12, "CABDPTH"},
    InputBox{"CABDPTH", "Cabinet Depth----------:", K::Dimension, &R::OHCabinetDepth, 12, "BMATTHCK"},
    InputBox{"BMATTHCK", "End Material Thickness-:", K::Dimension, &R::OHEndThickness, 12, "DOOROVLY"},
    InputBox{"DOOROVLY", "Door Overlay - Ends----:", K::Dimension, &R::OHDoorOverlayEnds, 12, "PRDCLIST"},
    InputBox{"txtCabNotes", "Cabinet Notes:", K::Notes, &R::CabinetNotes, 150, "PRDCLIST"},
};

// The length goes on to the count (the top opening box is passed over);
// the top opening leads to the count as well.
constexpr std::array kDrawersBoxes = {
    InputBox{"CABID", "Cabinet ID ------------:", K::Id, &R::CabinetID, 12, "CABLGTH", nullptr, F::Filled, true},
    InputBox{"CABLGTH", "Cabinet Length --------:", K::Dimension, &R::CabinetLength, 12, "NUMOPENS", nullptr, F::Filled,
             true},
    InputBox{"DOHGT", "Top Opening Height-----:", K::Dimension, &R::DrawerOpeningHeight, 12, "NUMOPENS"},
    InputBox{"NUMOPENS", "Remaining Drawers -----:", K::Count, &R::RemainingDrawers, 12, "BDH", nullptr, F::Filled,
             true},
    InputBox{"BDH", "Bottom Opening Height -:", K::DimensionStoredAsShown, &R::BottomOpeningHeight, 12, "PRDCLIST",
             nullptr, F::Filled, true},
    InputBox{"CABHGT", "Cabinet Height --------:", K::Dimension, &R::CabinetHeight, 12, "CABDPTH"},
    InputBox{"CABDPTH", "Cabinet Depth ---------:", K::Dimension, &R::CabinetDepth, 12, "KICKHGT"},
    InputBox{"KICKHGT", "Toe Kick Height -------:", K::Dimension, &R::KickHeight, 12, "EndThickness"},
    InputBox{"EndThickness", "End Material Thickness :", K::Dimension, &R::EndThickness, 12, "TopRailHeight"},
    InputBox{"TopRailHeight", "Top Rail Height -------:", K::Dimension, &R::TopRailHeight, 12, "BRHGT"},
    InputBox{"BRHGT", "Rail Height -----------:", K::Dimension, &R::RailHeight, 12, "PRDCLIST"},
    InputBox{"KickExt", "Kick Extension?", K::Dimension, &R::KickExtension, 10, "PRDCLIST", nullptr, F::NotFilled},
    InputBox{"txtCabNotes", " Cabinet Notes:", K::Notes, &R::CabinetNotes, 150, "PRDCLIST"},
};

// Holds a reference to the cabinet, so it lives only for the std::visit call that builds it; each
// operator() matches one alternative of InputBoxField.
struct TextOfField {
    const CabinetRecord& c;
    bool plainLength;

    std::string operator()(float CabinetRecord::*f) const {
        const float v = c.*f;
        // The plain form applies only to units other than "F": a cabinet in fractions keeps its
        // fraction text even on the standards editor's return.
        if (plainLength && c.Units[0] != 'F') return PlainDecimalText(v);
        return DimensionText(v, c.Units[0]);
    }
    // One template serves both FixedText widths in the variant, 12 and 150.
    template <std::size_t N>
    std::string operator()(FixedText<N> CabinetRecord::*f) const {
        return Windows1252ToUtf8(Trimmed(c.*f));
    }
    // A count, never a fraction.
    std::string operator()(std::int16_t CabinetRecord::*f) const { return DecimalText(int{c.*f}); }
};

}  // namespace

// A kind outside the named cases falls through to the base table.
std::span<const InputBox> InputScreenBoxes(InputScreenKind kind) {
    switch (kind) {
    case InputScreenKind::Drawers:
        return kDrawersBoxes;
    case InputScreenKind::Overhead:
        return kOverheadBoxes;
    case InputScreenKind::Base:
        break;
    }
    return kBaseBoxes;
}

// A linear scan in table order, where the first box of that name wins; the pointer stays valid
// throughout, as the tables have static storage.
const InputBox* FindInputBox(InputScreenKind kind, std::string_view name) {
    for (const InputBox& box : InputScreenBoxes(kind))
        if (box.name == name) return &box;
    return nullptr;
}

std::string_view SuccessorOf(const InputBox& box, const CabinetRecord& cabinet) {
    // A rule, when set, replaces successor entirely: the base overlay box has successor "" and
    // relies on AfterBaseOverlay.
    return box.successorRule ? box.successorRule(cabinet) : box.successor;
}

std::string InputBoxText(const InputBox& box, const CabinetRecord& cabinet, LengthForm lengthForm) {
    // Plain form needs both the caller's request and a FilledPlainOnReturn box; only the base and
    // overhead length boxes are marked so, and no drawers box is.
    const bool plain = lengthForm == LengthForm::Plain && box.fill == InputBoxFill::FilledPlainOnReturn;
    return std::visit(TextOfField{cabinet, plain}, box.field);
}

std::vector<std::pair<std::string_view, std::string>> InputScreenTexts(InputScreenKind kind, const CabinetRecord& cabinet,
                                                                       LengthForm lengthForm) {
    std::vector<std::pair<std::string_view, std::string>> texts;
    // The kick extension boxes, the only NotFilled ones, are left out of the result.
    for (const InputBox& box : InputScreenBoxes(kind))
        if (box.fill != InputBoxFill::NotFilled) texts.emplace_back(box.name, InputBoxText(box, cabinet, lengthForm));
    return texts;
}

}  // namespace trevano
