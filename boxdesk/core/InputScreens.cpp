#include "InputScreens.h"

#include "Boxdesk.h"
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

}  // namespace trevano
