#include "StandardsOpeners.h"

#include "BASESTDS.h"
#include "boxdesk/kit/InputScreen.h"
#include "boxdesk/kit/ShopStandardsFile.h"
#include "platform/FormScaling.h"
#include "platform/ScreenPlace.h"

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

void OpenShopStandards(BoxdeskApp& app, const std::function<BASESTDS&()>& openEditor) {
    // A file that cannot be read at all leaves the editor closed.
    const std::optional<CabinetRecord> standards = ReadShopStandards(app.services);
    if (!standards) return;
    app.state.StandardsCaller = StandardsCaller::Shop;
    BASESTDS& editor = openEditor();
    editor.STDS->setCurrentIndex(0);
    app.state.StandardsDefaults = *standards;
    editor.fill(app.state.StandardsDefaults);
    app.state.FirstKeyFlag.spend();
    HandOver(app.selectionScreen(), editor);
}

void OpenCabinetStandards(BoxdeskApp& app, BASESTDS& editor, InputScreenKind from) {
    const StandardsCaller caller = CallerOf(from);
    app.state.StandardsCaller = caller;
    const ModeRestrictions restrictions = RestrictionsFor(caller, Trimmed(app.state.CurrentCabinet.CabinetType));
    editor.STDS->setCurrentIndex(restrictions.pageShown);
    editor.SAVE->hide();
    editor.setRestricted(restrictions, true);
    // Every input, disabled ones included, shows this cabinet's value, so
    // that RETURN writes back exactly what the cabinet had unless edited.
    editor.fill(app.state.CurrentCabinet);
    HandOver(app.inputScreen(from), editor);
}

}  // namespace trevano
