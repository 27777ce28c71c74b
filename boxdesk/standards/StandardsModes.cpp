/*
 * Builds what the standards editor takes away for a cabinet mode letter and type code: the page
 * shown first, the pages that cannot be chosen and the inputs disabled by name.
 */
#include "StandardsModes.h"

namespace trevano {

// The type is compared exactly, so a padded code such as "B1D  " matches none of the type cases
// and gets only the base-screen defaults.
ModeRestrictions RestrictionsFor(char mode, std::string_view type) {
    ModeRestrictions r;
    switch (mode) {
        case 'B':
            r.pageShown = 0;
            r.disabledPages = {1};
            r.disabledInputs = {"OHShelves", "OHSHELFCLEAR", "EDITDFSPACE"};
            // For example, B1D ends with pages {1, 2} disabled and seven inputs: the three above,
            // the two drawer-front overlays, EDITDDSPACE and EDITSPARTTHCK.
            if (type == "B1D" || type == "B2D") {
                r.disabledPages.push_back(2);
                r.disabledInputs.insert(r.disabledInputs.end(), {"EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY"});
            }
            if (type == "B1D" || type == "B1D1D") r.disabledInputs.push_back("EDITDDSPACE");
            // Only B2D2D keeps EDITSPARTTHCK enabled.
            if (type != "B2D2D") r.disabledInputs.push_back("EDITSPARTTHCK");
            break;
        case 'D':
            r.pageShown = 2;
            r.disabledPages = {1};
            r.disabledInputs = {"OHShelves",     "OHSHELFCLEAR", "BaseShelves",   "EDITSHELFCLEAR",  "EDITCLIPCLEAR",
                                "ShelfSpacing", "ShelfMax",     "EDITSPARTTHCK", "EDITDOORTOPOVLY", "EDITDDSPACE"};
            break;
        case 'O':
            r.pageShown = 1;
            r.disabledPages = {0, 2};
            r.disabledInputs = {"BaseShelves", "EDITSHELFCLEAR"};
            break;
        // Any other letter keeps the defaults: page 0 shown, no pages and no inputs disabled.
        default: break;
    }
    return r;
}

}  // namespace trevano
