/*
 * Saves the current cabinet. It fills the shared CmDialog1's settings and shows it as a save
 * dialog, then writes CurrentCabinet to the chosen path. A cancelled dialog returns Cancelled with
 * no message; a failed write shows the report and returns Failed.
 */
#include "SaveCabinetFile.h"

#include "BoxdeskApp.h"
#include "InputBoxRules.h"
#include "platform/TypedText.h"

#include <filesystem>

namespace trevano {

CabinetSaveResult SaveCurrentCabinet(BoxdeskApp& app, const QString& idText) {
    FileDialogSettings& settings = app.CmDialog1.settings;
    settings.filter = QStringLiteral("Cabinets (*.cbe)|*.cbe");
    settings.fileName = ProposedFileName(idText);
    settings.flags = dialog_flags::LongNames | dialog_flags::PathMustExist | dialog_flags::HideReadOnly |
                     dialog_flags::OverwritePrompt;
    // The dialog keeps its default extension for its other uses; a cabinet
    // is always a ".cbe" file.
    const std::optional<QString> path = app.CmDialog1.showSaveFor(app.services.dialog, QStringLiteral("cbe"));
    // Cancelling writes nothing and leaves any file untouched.
    if (!path) return CabinetSaveResult::Cancelled;
    if (!WriteRecordFile(std::filesystem::path(path->toStdString()), app.state.CurrentCabinet)) {
        ReportFileNotSaved(app.services.messages);
        return CabinetSaveResult::Failed;
    }
    return CabinetSaveResult::Saved;
}

}  // namespace trevano
