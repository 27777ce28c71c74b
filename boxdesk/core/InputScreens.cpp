#include "InputScreens.h"

#include "Boxdesk.h"
#include "InputBoxRules.h"
#include "SELSCRN.h"
#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"

namespace trevano {

InputScreenKind InputScreenFor(std::string_view orientation, std::string_view cabinetType) {
    const std::string o = TrimmedText(orientation);
    if (o != "B") return InputScreenKind::Overhead;
    return TrimmedText(cabinetType) == "SD" ? InputScreenKind::Drawers : InputScreenKind::Base;
}

InputScreenKind InputScreenFor(const CabinetRecord& cabinet) {
    return InputScreenFor(TextOf(cabinet.Orientation), TextOf(cabinet.CabinetType));
}

Form& InputScreen(Boxdesk& app, InputScreenKind kind) {
    switch (kind) {
    case InputScreenKind::Drawers:
        return app.sdscrn();
    case InputScreenKind::Overhead:
        return app.ovhdscrn();
    case InputScreenKind::Base:
        break;
    }
    return app.basescrn();
}

QLineEdit* InputScreenCabId(Boxdesk& app, InputScreenKind kind) {
    switch (kind) {
    case InputScreenKind::Drawers:
        return app.sdscrn().CABID;
    case InputScreenKind::Overhead:
        return app.ovhdscrn().CABID;
    case InputScreenKind::Base:
        break;
    }
    return app.basescrn().CABID;
}

void FillInputScreen(Boxdesk& app, InputScreenKind kind) {
    const CabinetRecord& c = app.state.CurrentCabinet;
    const auto text = [&c](float value) { return DimensionBoxText(value, c); };
    const QString id = FieldText(c.CabinetID), notes = FieldText(c.CabinetNotes);
    switch (kind) {
    case InputScreenKind::Drawers: {
        SDSCRN& s = app.sdscrn();
        s.CABID->setText(id);
        s.CABLGTH->setText(text(c.CabinetLength));
        s.DOHGT->setText(text(c.DrawerOpeningHeight));
        s.NUMOPENS->setText(QString::fromStdString(DecimalText(int(c.RemainingDrawers))));
        s.BDH->setText(text(c.BottomOpeningHeight));
        s.CABHGT->setText(text(c.CabinetHeight));
        s.CABDPTH->setText(text(c.CabinetDepth));
        s.KICKHGT->setText(text(c.KickHeight));
        s.EndThickness->setText(text(c.EndThickness));
        s.TopRailHeight->setText(text(c.TopRailHeight));
        s.BRHGT->setText(text(c.RailHeight));
        s.txtCabNotes->setText(notes);
        break;
    }
    case InputScreenKind::Base: {
        BASESCRN& s = app.basescrn();
        s.CABID->setText(id);
        s.CABLGTH->setText(text(c.CabinetLength));
        s.CABHGT->setText(text(c.CabinetHeight));
        s.CABDPTH->setText(text(c.CabinetDepth));
        s.KICKHGT->setText(text(c.KickHeight));
        s.DOHGT->setText(text(c.DrawerOpeningHeight));
        s.EndThickness->setText(text(c.EndThickness));
        s.TopRailHeight->setText(text(c.TopRailHeight));
        s.ENDOVLY->setText(text(c.DoorOverlayEnds));
        s.txtCabNotes->setText(notes);
        break;
    }
    case InputScreenKind::Overhead: {
        OVHDSCRN& s = app.ovhdscrn();
        s.CABID->setText(id);
        s.CABLGTH->setText(text(c.CabinetLength));
        s.CABHGT->setText(text(c.OHCabinetHeight));
        s.CABDPTH->setText(text(c.OHCabinetDepth));
        s.BMATTHCK->setText(text(c.OHEndThickness));
        s.DOOROVLY->setText(text(c.OHDoorOverlayEnds));
        s.txtCabNotes->setText(notes);
        const bool microwave = Trimmed(c.CabinetType) == "OHM";
        for (QWidget* w : std::initializer_list<QWidget*>{s.labNumDoors, s.OneDoor, s.TwoDoor}) w->setVisible(microwave);
        break;
    }
    }
}

void EmptyNewCabinetBoxes(Boxdesk& app, InputScreenKind kind) {
    InputScreenCabId(app, kind)->clear();
    switch (kind) {
    case InputScreenKind::Drawers:
        app.sdscrn().CABLGTH->clear();
        app.sdscrn().NUMOPENS->clear();
        app.sdscrn().BDH->clear();
        break;
    case InputScreenKind::Base:
        app.basescrn().CABLGTH->clear();
        break;
    case InputScreenKind::Overhead:
        app.ovhdscrn().CABLGTH->clear();
        break;
    }
}

void ShowInputScreenFromSelection(Boxdesk& app, InputScreenKind kind) {
    Form& screen = InputScreen(app, kind);
    SELSCRN& selscrn = app.selscrn();
    screen.show();
    CopyFormGeometry(selscrn, screen);
    selscrn.hide();
    screen.raise();
    screen.activateWindow();
    InputScreenCabId(app, kind)->setFocus(Qt::OtherFocusReason);
}

}  // namespace trevano
