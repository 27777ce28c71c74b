#pragma once
// The 66 inputs of the cabinet standards editor, in one table: each input's
// name, page, caption label, record field, design text, Enter successor,
// kind and place on its page. The editor builds its controls from it, and
// the fill, save and return rules walk it.

#include "common/CabinetRecord.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace trevano {

enum class StandardsInputKind {
    Dimension,     // text box of a single-precision value, at most 12 characters typed
    Name,          // text box of a 25-character name, at most 40 characters typed
    YesNo,         // list "Yes", "No"  <-> "Y", "N"
    Construction,  // list "Overlay", "Inset"  <-> 1, 2
    Units,         // list "Decimal Inches", "Fractional Inches", "Metrics"  <-> "D", "F", "M"
};

// Where Enter sends the focus.
enum class EnterRule {
    Plain,    // to the successor
    Guarded,  // to the successor only while it is enabled ("SAVE": while it is shown)
    Branch,   // by the construction list `branchList`: "Overlay" to "SAVE" while it is
              // shown, "Inset" to the successor, no choice nowhere
};

using StandardsField = std::variant<float CabinetRecord::*, FixedText<25> CabinetRecord::*,
                                    FixedText<1> CabinetRecord::*, std::int16_t CabinetRecord::*>;

struct TwipsBox {
    double left = 0, top = 0, width = 0, height = 0;
};

struct StandardsInput {
    std::string_view name;  // control name and objectName
    int page;               // 0 "Base Standards", 1 "Overhead Standards", 2 "Drawer Boxes", 3 "Misc."
    std::string_view labelName;
    std::string_view caption;
    StandardsInputKind kind;
    StandardsField field;
    std::string_view designText;  // what a text box holds before the first fill
    EnterRule enter;
    std::string_view successor;   // an input's name or "SAVE"
    std::string_view branchList;  // EnterRule::Branch only
    bool disabledAtDesign;        // with its label, until its construction list is set
    TwipsBox box;                 // the input, within its page
    double labelLeft, labelWidth;
};

inline constexpr int kStandardsInputCount = 66;
inline constexpr int kStandardsPageCount = 4;
inline constexpr std::array<std::string_view, kStandardsPageCount> kStandardsPageCaptions = {
    "Base Standards", "Overhead Standards", "Drawer Boxes", "Misc."};

const std::array<StandardsInput, kStandardsInputCount>& StandardsInputs();
// The index of an input in the table, or -1.
int StandardsInputIndex(std::string_view name);
inline bool IsTextInput(StandardsInputKind kind) {
    return kind == StandardsInputKind::Dimension || kind == StandardsInputKind::Name;
}

// The items of a list input.
std::vector<std::string_view> ListItems(StandardsInputKind kind);

// The inputs that a filling sets after the numeric boxes, in the order it
// sets them.
inline constexpr std::array<std::string_view, 9> kFillOrderAfterNumbers = {
    "EDITCOMPANYNAME", "EDITJOB", "EDITFullTop", "BaseShelves", "OHShelves",
    "DimsType",        "DBCONST", "BACKCON",     "OHBACKCON"};

// The construction lists and the boxes each one switches on ("Inset") and
// off ("Overlay").
struct ConstructionRule {
    std::string_view list;
    std::array<std::string_view, 3> boxes;  // unused places empty
};
inline constexpr std::array<ConstructionRule, 3> kConstructionRules = {{
    {"DBCONST", {"DrwrDadoDepth", "", ""}},
    {"OHBACKCON", {"EDITOHENDDADO", "OHNLERDADO", "OHLNAILERDADO"}},
    {"BACKCON", {"EDITENDDADO", "EDITFLRDADO", "EDITNLERDADO"}},
}};

}  // namespace trevano
