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

bool IsKnownCabinetKind(const CabinetRecord& record) {
    const std::string orientation = Trimmed(record.Orientation);
    const std::string type = Trimmed(record.CabinetType);
    if (orientation == "B")
        return type == "B1D" || type == "B2D" || type == "B1D1D" || type == "B2D1D" || type == "B2D2D" || type == "SD";
    if (orientation == "O") return type == "OH1D" || type == "OH2D" || type == "OHM";
    return false;
}

SavedCabinetRead ReadSavedCabinet(const std::filesystem::path& path) {
    const RecordFileRead read = ReadRecordFile(path);
    if (read.status != RecordFileStatus::Ok) return {SavedCabinetStatus::Unreadable, {}};
    if (read.bytesRead < kCabinetRecordSize || !IsKnownCabinetKind(read.record))
        return {SavedCabinetStatus::NotValid, {}};
    return {SavedCabinetStatus::Ok, read.record};
}

namespace {

// A screen that is not fully built yet may lack a control: it is skipped.
void SetBoxText(QLineEdit* box, const QString& text) {
    if (box) box->setText(text);
}

// The kick controls always follow the loaded cabinet: a side and its length
// when it has an extension, both sides clear otherwise, so a tick left from
// an earlier cabinet never stands beside a cabinet without one.
void FillKickControls(QCheckBox* left, QCheckBox* right, QLineEdit* length, CabinetRecord& cabinet) {
    if (!left || !right || !length) return;
    if (cabinet.KickExtension > 0) {
        const bool onLeft = cabinet.KickExtensionSide[0] == 'L';
        if (!onLeft) SetText(cabinet.KickExtensionSide, "R");
        left->setChecked(onLeft);
        right->setChecked(!onLeft);
        length->setEnabled(true);
        length->setText(DimensionBoxText(cabinet.KickExtension, cabinet));
    } else {
        left->setChecked(false);
        right->setChecked(false);
        length->setText(QStringLiteral("0"));
        length->setEnabled(false);
    }
}

Form& FillBase(Boxdesk& app) {
    CabinetRecord& c = app.state.CurrentCabinet;
    BASESCRN& s = app.basescrn();
    auto text = [&c](float value) { return DimensionBoxText(value, c); };
    s.CABID->setText(FieldText(c.CabinetID));
    s.CABLGTH->setText(text(c.CabinetLength));
    s.CABHGT->setText(text(c.CabinetHeight));
    s.CABDPTH->setText(text(c.CabinetDepth));
    s.KICKHGT->setText(text(c.KickHeight));
    s.DOHGT->setText(text(c.DrawerOpeningHeight));
    s.EndThickness->setText(text(c.EndThickness));
    s.TopRailHeight->setText(text(c.TopRailHeight));
    s.ENDOVLY->setText(text(c.DoorOverlayEnds));
    s.txtCabNotes->setText(FieldText(c.CabinetNotes));
    FillKickControls(s.KickExtLeft, s.KickExtRight, s.KickExt, c);
    (c.SinkBox[0] == 'Y' ? s.sboxy : s.sboxn)->setChecked(true);
    s.applyRepaintRules();
    return s;
}

Form& FillStackOfDrawers(Boxdesk& app) {
    CabinetRecord& c = app.state.CurrentCabinet;
    SDSCRN& s = app.sdscrn();
    auto text = [&c](float value) { return DimensionBoxText(value, c); };
    SetBoxText(s.CABID, FieldText(c.CabinetID));
    SetBoxText(s.CABLGTH, text(c.CabinetLength));
    SetBoxText(s.DOHGT, text(c.DrawerOpeningHeight));
    // A count, never a fraction.
    SetBoxText(s.NUMOPENS, QString::fromStdString(DecimalText(int(c.RemainingDrawers))));
    SetBoxText(s.BDH, text(c.BottomOpeningHeight));
    SetBoxText(s.CABHGT, text(c.CabinetHeight));
    SetBoxText(s.CABDPTH, text(c.CabinetDepth));
    SetBoxText(s.KICKHGT, text(c.KickHeight));
    SetBoxText(s.EndThickness, text(c.EndThickness));
    SetBoxText(s.TopRailHeight, text(c.TopRailHeight));
    SetBoxText(s.BRHGT, text(c.RailHeight));
    SetBoxText(s.txtCabNotes, FieldText(c.CabinetNotes));
    FillKickControls(s.KickExtLeft, s.KickExtRight, s.KickExt, c);
    return s;
}

Form& FillOverhead(Boxdesk& app) {
    CabinetRecord& c = app.state.CurrentCabinet;
    OVHDSCRN& s = app.ovhdscrn();
    auto text = [&c](float value) { return DimensionBoxText(value, c); };
    SetBoxText(s.CABID, FieldText(c.CabinetID));
    SetBoxText(s.CABLGTH, text(c.CabinetLength));
    SetBoxText(s.CABHGT, text(c.OHCabinetHeight));
    SetBoxText(s.CABDPTH, text(c.OHCabinetDepth));
    SetBoxText(s.BMATTHCK, text(c.OHEndThickness));
    SetBoxText(s.DOOROVLY, text(c.OHDoorOverlayEnds));
    SetBoxText(s.txtCabNotes, FieldText(c.CabinetNotes));
    // The door count options show for a microwave cabinet; their setting is
    // the screen's own.
    const bool microwave = Trimmed(c.CabinetType) == "OHM";
    for (QWidget* w : std::initializer_list<QWidget*>{s.labNumDoors, s.OneDoor, s.TwoDoor})
        if (w) w->setVisible(microwave);
    return s;
}

}  // namespace

void LoadSavedCabinet(Boxdesk& app) {
    FileDialogSettings& settings = app.CmDialog1.settings;
    settings.filter = QStringLiteral("Cabinets (*.cbe)|*.cbe");
    settings.flags = dialog_flags::LongNames | dialog_flags::FileMustExist | dialog_flags::HideReadOnly;
    const std::optional<QString> chosen = app.CmDialog1.showOpen(app.services.dialog);
    if (!chosen) return;

    // A file that cannot be read ends the action quietly, as a cancel does.
    const SavedCabinetRead read = ReadSavedCabinet(std::filesystem::path(chosen->toStdString()));
    if (read.status == SavedCabinetStatus::Unreadable) return;
    if (read.status == SavedCabinetStatus::NotValid) {
        app.services.messages.exclamation(QStringLiteral("NOT A VALID CABINET FILE."), QString());
        return;
    }
    app.state.CurrentCabinet = read.record;

    const InputScreenKind kind = InputScreenFor(app.state.CurrentCabinet);
    Form& screen = kind == InputScreenKind::Base             ? FillBase(app)
                   : kind == InputScreenKind::Drawers ? FillStackOfDrawers(app)
                                                             : FillOverhead(app);
    SELSCRN& selscrn = app.selscrn();
    screen.show();
    CopyFormGeometry(selscrn, screen);
    selscrn.hide();
    screen.activateWindow();
    if (QLineEdit* id = InputScreenCabId(app, kind)) id->setFocus(Qt::OtherFocusReason);
}

}  // namespace trevano
