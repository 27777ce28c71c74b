#include "StandardsOpeners.h"

#include "BASESTDS.h"
#include "ReturnToInputScreen.h"
#include "boxdesk/core/Boxdesk.h"
#include "boxdesk/core/SELSCRN.h"
#include "boxdesk/core/ShopStandardsFile.h"

namespace trevano {

namespace {

// The editor takes the opener's place: shown, given its position, size and
// window state, the opener hidden. The focus goes to the first input of the
// page shown.
void HandOver(Form& from, BASESTDS& editor) {
    HandOverTo(from, editor);
    const int page = editor.STDS->currentIndex();
    for (const StandardsInput& in : StandardsInputs())
        if (in.page == page && editor.inputEnabled(in.name)) {
            editor.input(in.name)->setFocus(Qt::OtherFocusReason);
            break;
        }
}

}  // namespace

void OpenShopStandards(Boxdesk& app) {
    // A file that cannot be read at all leaves the editor closed.
    const std::optional<CabinetRecord> standards = ReadShopStandards(app.services);
    if (!standards) return;
    app.state.StandardsCaller.assign(1, 'S');
    BASESTDS& editor = app.basestds();
    editor.STDS->setCurrentIndex(0);
    app.state.StandardsDefaults = *standards;
    editor.fill(app.state.StandardsDefaults);
    app.state.FirstKeyFlag.set = true;
    HandOver(app.selscrn(), editor);
}

void OpenCabinetStandards(Boxdesk& app, char caller) {
    Form* screen = InputScreenOfMode(app, caller);
    if (!screen) return;  // only the three input screens open the editor for a cabinet
    app.state.StandardsCaller = std::string(1, caller);
    BASESTDS& editor = app.basestds();
    const ModeRestrictions restrictions = RestrictionsFor(caller, Trimmed(app.state.CurrentCabinet.CabinetType));
    editor.STDS->setCurrentIndex(restrictions.pageShown);
    editor.SAVE->hide();
    editor.setRestricted(restrictions, true);
    // Every input, disabled ones included, shows this cabinet's value, so
    // that RETURN writes back exactly what the cabinet had unless edited.
    editor.fill(app.state.CurrentCabinet);
    HandOver(*screen, editor);
}

}  // namespace trevano
