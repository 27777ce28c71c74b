/*
 * Turns a caller mode into the standards editor's first page, unchoosable pages and disabled
 * inputs. Only the base mode also reads the cabinet type code, and it compares that code exactly,
 * so the code must come trimmed.
 */
#include "StandardsModes.h"

namespace trevano {

ModeRestrictions RestrictionsFor(StandardsCaller mode, std::string_view type) {
    ModeRestrictions r;
    switch (mode) {
        case StandardsCaller::Base:
            r.pageShown = 0;
            r.disabledPages = {1};
            r.disabledInputs = {"OHShelves", "OHSHELFCLEAR", "EDITDFSPACE"};
            // B1D and B2D also lose page 2 and the two drawer-front overlay inputs.
            if (type == "B1D" || type == "B2D") {
                r.disabledPages.push_back(2);
                r.disabledInputs.insert(r.disabledInputs.end(), {"EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY"});
            }
            // Double door spacing is off for B1D and B1D1D.
            if (type == "B1D" || type == "B1D1D") r.disabledInputs.push_back("EDITDDSPACE");
            // Every type but B2D2D loses the short partition thickness.
            if (type != "B2D2D") r.disabledInputs.push_back("EDITSPARTTHCK");
            break;
        case StandardsCaller::Drawers:
            r.pageShown = 2;
            r.disabledPages = {1};
            r.disabledInputs = {"OHShelves",     "OHSHELFCLEAR", "BaseShelves",   "EDITSHELFCLEAR",  "EDITCLIPCLEAR",
                                "ShelfSpacing", "ShelfMax",     "EDITSPARTTHCK", "EDITDOORTOPOVLY", "EDITDDSPACE"};
            break;
        case StandardsCaller::Overhead:
            r.pageShown = 1;
            r.disabledPages = {0, 2};
            r.disabledInputs = {"BaseShelves", "EDITSHELFCLEAR"};
            break;
        // None and Shop keep the defaults: page 0 shown, nothing disabled.
        case StandardsCaller::None:
        case StandardsCaller::Shop: break;
    }
    return r;
}

}  // namespace trevano
