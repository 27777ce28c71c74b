/*
 * Loads a saved cabinet file chosen in the shared open dialog and makes it the current cabinet.
 * LoadSavedCabinet asks for the file, ReadSavedCabinet reads it and checks it, and only a record
 * that passes replaces CurrentCabinet. The screen for the cabinet's kind is then filled from
 * CurrentCabinet, the screen's own extra controls are set, and it is shown last. The record has to
 * be in CurrentCabinet before FillInputScreen runs, because the texts are taken from there.
 */
#include "LoadSavedCabinet.h"

#include "Boxdesk.h"
#include "InputBoxRules.h"
#include "InputScreens.h"
#include "SELSCRN.h"
#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace trevano {

// Both fields are trimmed before comparing, so a padded orientation such as "B  " still counts as
// "B".
bool IsKnownCabinetKind(const CabinetRecord& record) {
    const std::string orientation = Trimmed(record.Orientation);
    const std::string type = Trimmed(record.CabinetType);
    if (orientation == "B")
        return type == "B1D" || type == "B2D" || type == "B1D1D" || type == "B2D1D" || type == "B2D2D" || type == "SD";
    if (orientation == "O") return type == "OH1D" || type == "OH2D" || type == "OHM";
    // Any other orientation, a blank one included, is not a known kind, whatever its type.
    return false;
}

// The checks run in a fixed order: a failed read is Unreadable before size is looked at, and a
// short read is NotValid before its fields are judged. Only an Ok result carries the record; the
// others carry a default record.
SavedCabinetRead ReadSavedCabinet(const std::filesystem::path& path) {
    const RecordFileRead read = ReadRecordFile(path);
    if (read.status != RecordFileStatus::Ok) return {SavedCabinetStatus::Unreadable, {}};
    if (read.bytesRead < kCabinetRecordSize || !IsKnownCabinetKind(read.record))
        return {SavedCabinetStatus::NotValid, {}};
    return {SavedCabinetStatus::Ok, read.record};
}

namespace {

// The kick controls always follow the loaded cabinet: a side and its length
// when it has an extension, both sides clear otherwise, so a tick left from
// an earlier cabinet never stands beside a cabinet without one.
void FillKickControls(QCheckBox* left, QCheckBox* right, QLineEdit* length, CabinetRecord& cabinet) {
    if (cabinet.KickExtension > 0) {
        // Any side code other than 'L' (blank, 'R' or anything else) counts as the right side. It
        // is also written back into the record as "R", which is why the cabinet is taken by
        // non-const reference.
        const bool onLeft = cabinet.KickExtensionSide[0] == 'L';
        if (!onLeft) SetText(cabinet.KickExtensionSide, "R");
        left->setChecked(onLeft);
        right->setChecked(!onLeft);
        length->setEnabled(true);
        // The length is shown in the cabinet's own units, the same way the other dimension boxes
        // are filled.
        length->setText(DimensionBoxText(cabinet.KickExtension, cabinet));
    } else {
        left->setChecked(false);
        right->setChecked(false);
        // The box shows "0" rather than being left empty, and it is disabled after the text is
        // set.
        length->setText(QStringLiteral("0"));
        length->setEnabled(false);
    }
}

}  // namespace

void LoadSavedCabinet(Boxdesk& app) {
    FileDialogSettings& settings = app.CmDialog1.settings;
    settings.filter = QStringLiteral("Cabinets (*.cbe)|*.cbe");
    settings.flags = dialog_flags::LongNames | dialog_flags::FileMustExist | dialog_flags::HideReadOnly;
    // A cancelled dialog gives no path and leaves everything unchanged.
    const std::optional<QString> chosen = app.CmDialog1.showOpen(app.services.dialog);
    if (!chosen) return;

    // A file that cannot be read ends the action quietly, as a cancel does.
    const SavedCabinetRead read = ReadSavedCabinet(std::filesystem::path(chosen->toStdString()));
    if (read.status == SavedCabinetStatus::Unreadable) return;
    if (read.status == SavedCabinetStatus::NotValid) {
        app.services.messages.exclamation(QStringLiteral("NOT A VALID CABINET FILE."), QString());
        return;
    }
    // CurrentCabinet is replaced only once the file has passed both checks, so a rejected file
    // leaves the previous cabinet in place.
    app.state.CurrentCabinet = read.record;

    CabinetRecord& c = app.state.CurrentCabinet;
    const InputScreenKind kind = InputScreenFor(c);
    FillInputScreen(app, kind);
    if (kind == InputScreenKind::Base) {
        BASESCRN& base = app.basescrn();
        FillKickControls(base.KickExtLeft, base.KickExtRight, base.KickExt, c);
        (c.SinkBox[0] == 'Y' ? base.sboxy : base.sboxn)->setChecked(true);
        // This runs after the kick controls and the sink option are set, so it works on the loaded
        // values.
        base.applyRepaintRules();
    } else if (kind == InputScreenKind::Drawers) {
        SDSCRN& drawers = app.sdscrn();
        FillKickControls(drawers.KickExtLeft, drawers.KickExtRight, drawers.KickExt, c);
    }
    // The screen is shown only after every control is filled, so it never appears holding the
    // previous cabinet's values.
    ShowInputScreenFromSelection(app, kind);
}

}  // namespace trevano
