#include "KickControls.h"

#include "InputBoxRules.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <initializer_list>

namespace trevano {

void BindKickSides(CabinetRecord& cabinet, const KickControls& kick, KickLengthFocus focus, KickSideTrigger trigger) {
    const auto ticked = [&cabinet, kick, focus](QCheckBox* box, QCheckBox* other, const char* side) {
        if (box->isChecked()) {
            SetText(cabinet.KickExtensionSide, side);
            const QSignalBlocker block(other);
            other->setChecked(false);
            kick.length->setEnabled(true);
            // A box ticked while the screen is hidden (a loaded cabinet)
            // leaves the focus to the screen's opener.
            if ((focus == KickLengthFocus::Always || !(cabinet.KickExtension > 0)) && kick.length->isVisible())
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
    const auto signal = trigger == KickSideTrigger::Click ? &QCheckBox::clicked : &QCheckBox::toggled;
    QObject::connect(kick.left, signal, kick.left, [=] { ticked(kick.left, kick.right, "L"); });
    QObject::connect(kick.right, signal, kick.right, [=] { ticked(kick.right, kick.left, "R"); });
}

void ShowKickGroup(const KickControls& kick, const CabinetRecord& cabinet) {
    const bool visible = cabinet.KickHeight > 0;
    for (QWidget* w : {static_cast<QWidget*>(kick.left), static_cast<QWidget*>(kick.right),
                       static_cast<QWidget*>(kick.length), kick.caption, kick.leftLabel, kick.rightLabel})
        if (w) w->setVisible(visible);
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
        // The loaded side first: a side rule that runs on the change never
        // sees both boxes clear, which would empty the loaded extension.
        (onLeft ? kick.left : kick.right)->setChecked(true);
        (onLeft ? kick.right : kick.left)->setChecked(false);
        kick.length->setEnabled(true);
        kick.length->setText(DimensionBoxText(cabinet.KickExtension, cabinet));
    } else {
        // Set as a fill: the loaded record stays as it was read.
        ClearKickControls(kick);
    }
}

}  // namespace trevano
