/*
 * Maps a cabinet to one of three input screens and moves the cabinet record into their boxes.
 * InputScreenFor picks the kind from Orientation and CabinetType, and InputScreen and
 * InputScreenCabId resolve a kind to its screen and ID box, creating the screen if needed.
 * InputScreenTexts formats record fields into name and text pairs, which FillInputScreen writes
 * into the screen's line edits found by object name. EmptyNewCabinetBoxes clears what a new
 * cabinet starts without, and ShowInputScreenFromSelection hands over from the selection screen.
 */
#include "InputScreens.h"

#include "Boxdesk.h"
#include "InputBoxRules.h"
#include "SELSCRN.h"
#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "common/CodePage.h"
#include "common/TextRules.h"

namespace trevano {

// Any orientation but "B", the empty one included, selects the overhead screen. Among base
// cabinets only type "SD" selects the drawer screen, so "B" with "SD" gives Drawers and "B" with
// an empty type gives Base.
InputScreenKind InputScreenFor(std::string_view orientation, std::string_view cabinetType) {
    const std::string o = TrimmedText(orientation);
    if (o != "B") return InputScreenKind::Overhead;
    return TrimmedText(cabinetType) == "SD" ? InputScreenKind::Drawers : InputScreenKind::Base;
}

InputScreenKind InputScreenFor(const CabinetRecord& cabinet) {
    return InputScreenFor(TextOf(cabinet.Orientation), TextOf(cabinet.CabinetType));
}

// A kind outside the enum leaves the switch and gets the base screen, just as Base does.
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

std::vector<std::pair<std::string_view, std::string>> InputScreenTexts(InputScreenKind kind, const CabinetRecord& c,
                                                                       LengthForm lengthForm) {
    // Fractions are used only when the first Units character is 'F'; otherwise values are shown as
    // decimals.
    const bool fractions = c.Units[0] == 'F';
    const auto dimension = [&](float v) { return fractions ? FormatInchFraction(v) : DecimalText(v); };
    // The base and overhead length as the standards editor's return puts it
    // back: the plain form, with no leading blank and a "0" before the point.
    const auto length = [&](float v) {
        return lengthForm == LengthForm::Plain && !fractions ? PlainDecimalText(v) : dimension(v);
    };
    // The ID and notes are trimmed and converted from Windows-1252 to UTF-8 for display.
    const std::string id = Windows1252ToUtf8(Trimmed(c.CabinetID));
    const std::string notes = Windows1252ToUtf8(Trimmed(c.CabinetNotes));
    switch (kind) {
    case InputScreenKind::Base:
        return {{"CABID", id},
                {"CABLGTH", length(c.CabinetLength)},
                {"CABHGT", dimension(c.CabinetHeight)},
                {"CABDPTH", dimension(c.CabinetDepth)},
                {"KICKHGT", dimension(c.KickHeight)},
                {"DOHGT", dimension(c.DrawerOpeningHeight)},
                {"EndThickness", dimension(c.EndThickness)},
                {"TopRailHeight", dimension(c.TopRailHeight)},
                {"ENDOVLY", dimension(c.DoorOverlayEnds)},
                {"txtCabNotes", notes}};
    // The drawer screen formats its length through dimension, so lengthForm has no effect here.
    case InputScreenKind::Drawers:
        return {{"CABID", id},
                {"CABLGTH", dimension(c.CabinetLength)},
                {"DOHGT", dimension(c.DrawerOpeningHeight)},
                // A count, never a fraction.
                {"NUMOPENS", DecimalText(int{c.RemainingDrawers})},
                {"BDH", dimension(c.BottomOpeningHeight)},
                {"CABHGT", dimension(c.CabinetHeight)},
                {"CABDPTH", dimension(c.CabinetDepth)},
                {"KICKHGT", dimension(c.KickHeight)},
                {"EndThickness", dimension(c.EndThickness)},
                {"TopRailHeight", dimension(c.TopRailHeight)},
                {"BRHGT", dimension(c.RailHeight)},
                {"txtCabNotes", notes}};
    // The overhead screen reads the OH height, depth, end thickness and overlay fields rather than
    // the base ones.
    case InputScreenKind::Overhead:
        return {{"CABID", id},
                {"CABLGTH", length(c.CabinetLength)},
                {"CABHGT", dimension(c.OHCabinetHeight)},
                {"CABDPTH", dimension(c.OHCabinetDepth)},
                {"BMATTHCK", dimension(c.OHEndThickness)},
                {"DOOROVLY", dimension(c.OHDoorOverlayEnds)},
                {"txtCabNotes", notes}};
    }
    // Reached only for an out-of-enum kind; the empty list leaves every box untouched.
    return {};
}

void FillInputScreen(Boxdesk& app, InputScreenKind kind, LengthForm lengthForm) {
    const CabinetRecord& c = app.state.CurrentCabinet;
    Form& screen = InputScreen(app, kind);
    for (const auto& [name, text] : InputScreenTexts(kind, c, lengthForm)) {
        // findChild searches all descendants by object name. A listed name with no box trips
        // Q_ASSERT in debug builds and is skipped otherwise. The names are string literals, so the
        // views stay valid.
        auto* box = screen.findChild<QLineEdit*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
        Q_ASSERT(box);
        if (box) box->setText(QString::fromStdString(text));
    }
    // Visibility is set on every overhead fill, so the door-count controls shown for an "OHM"
    // cabinet are hidden again for a cabinet of another type.
    if (kind == InputScreenKind::Overhead) {
        OVHDSCRN& s = app.ovhdscrn();
        const bool microwave = Trimmed(c.CabinetType) == "OHM";
        for (QWidget* w : std::initializer_list<QWidget*>{s.labNumDoors, s.OneDoor, s.TwoDoor}) w->setVisible(microwave);
    }
}

// Only the ID and length boxes are emptied, plus the count and bottom-opening boxes on the drawer
// screen; every other box keeps its text.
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

// The selection screen hands over to the input screen, and then the cabinet ID box takes the
// focus.
void ShowInputScreenFromSelection(Boxdesk& app, InputScreenKind kind) {
    Form& screen = InputScreen(app, kind);
    SELSCRN& selscrn = app.selscrn();
    HandOverTo(selscrn, screen);
    InputScreenCabId(app, kind)->setFocus(Qt::OtherFocusReason);
}

}  // namespace trevano
