/*
 * Lets the user pick a saved cabinet file, reads it into app.state.CurrentCabinet and prepares the
 * input screen for its cabinet kind. Every failure returns nullptr before CurrentCabinet is
 * touched.
 */
#include "LoadSavedCabinet.h"

#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/kit/InputScreen.h"
#include "boxdesk/logic/SavedCabinetFile.h"

namespace trevano {

InputScreen* LoadSavedCabinet(BoxdeskApp& app) {
    FileDialogSettings& settings = app.CmDialog1.settings;
    settings.filter = QStringLiteral("Cabinets (*.cbe)|*.cbe");
    settings.flags = dialog_flags::LongNames | dialog_flags::FileMustExist | dialog_flags::HideReadOnly;
    const std::optional<QString> chosen = app.CmDialog1.showOpen(app.services.dialog);
    if (!chosen) return nullptr;

    // A file that cannot be read ends the action quietly, as a cancel does.
    const SavedCabinetRead read = ReadSavedCabinet(std::filesystem::path(chosen->toStdString()));
    if (read.status == SavedCabinetStatus::Unreadable) return nullptr;
    if (read.status == SavedCabinetStatus::NotValid) {
        app.services.messages.exclamation(QStringLiteral("NOT A VALID CABINET FILE."), QString());
        return nullptr;
    }
    app.state.CurrentCabinet = read.record;

    InputScreen& screen = app.inputScreen(InputScreenFor(app.state.CurrentCabinet));
    // Filling comes before showLoadedCabinet, which on the overhead screen then sets the door
    // options from the record.
    screen.fillFromCabinet();
    screen.showLoadedCabinet();
    return &screen;
}

}  // namespace trevano
