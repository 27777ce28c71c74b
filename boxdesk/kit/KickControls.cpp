#include "KickControls.h"

#include "InputBoxRules.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace trevano {

void BindKickSides(CabinetRecord& cabinet, const KickControls& kick, KickLengthFocus focus) {
    const auto ticked = [&cabinet, kick, focus](QCheckBox* box, QCheckBox* other, const char* side) {
        if (box->isChecked()) {
            SetText(cabinet.KickExtensionSide, side);
            const QSignalBlocker block(other);
            other->setChecked(false);
            kick.length->setEnabled(true);
            if (focus == KickLengthFocus::Always || !(cabinet.KickExtension > 0))
                kick.length->setFocus(Qt::OtherFocusReason);
        } else if (!kick.left->isChecked() && !kick.right->isChecked()) {
            // Disabled first: a length box that had the focus is left (and
            // stores what it held) before the extension is emptied.
            kick.length->setEnabled(false);
            cabinet.KickExtension = 0;
            SetText(cabinet.KickExtensionSide, "");
            kick.length->setText(QStringLiteral("0"));
        }
    };
    QObject::connect(kick.left, &QCheckBox::clicked, kick.left, [=] { ticked(kick.left, kick.right, "L"); });
    QObject::connect(kick.right, &QCheckBox::clicked, kick.right, [=] { ticked(kick.right, kick.left, "R"); });
}

void ClearKickControls(const KickControls& kick) {
    const QSignalBlocker blockLeft(kick.left), blockRight(kick.right);
    kick.left->setChecked(false);
    kick.right->setChecked(false);
    kick.length->setText(QStringLiteral("0"));
    kick.length->setEnabled(false);
}

void FillKickControls(const KickControls& kick, CabinetRecord& cabinet) {
    if (cabinet.KickExtension > 0) {
        const bool onLeft = cabinet.KickExtensionSide[0] == 'L';
        if (!onLeft) SetText(cabinet.KickExtensionSide, "R");
        kick.left->setChecked(onLeft);
        kick.right->setChecked(!onLeft);
        kick.length->setEnabled(true);
        kick.length->setText(DimensionBoxText(cabinet.KickExtension, cabinet));
    } else {
        kick.left->setChecked(false);
        kick.right->setChecked(false);
        kick.length->setText(QStringLiteral("0"));
        kick.length->setEnabled(false);
    }
}

}  // namespace trevano
