/*
 * Builds the grey heading labels of the cut list and elevation windows and fills them from a
 * cabinet record and a clock.
 */
#include "HeadingLabels.h"

#include "BoxdeskLook.h"
#include "InputBoxRules.h"
#include "platform/Clock.h"
#include "platform/Form.h"

#include <QLabel>

namespace trevano {

QLabel* PlaceHeadingLabel(Form& form, const char* name, const QFont& font, double left, double top, double width,
                          double height) {
    // Created with empty black text on kGrey. The point size is recorded as the design font after
    // placing, so rescaling the form can scale it.
    QLabel* label = HeadingLabel(QString(), &form, font, 0x000000, kGrey);
    form.placeNamed(label, name, left, top, width, height, ControlKind::Label);
    form.setDesignFont(label, font.pointSizeF());
    return label;
}

void ShowCabinetHeading(QLabel* jobName, QLabel* cabinetId, QLabel* date, const CabinetRecord& cabinet,
                        const Clock& clock) {
    jobName->setText(FieldText(cabinet.JobName));
    cabinetId->setText(FieldText(cabinet.CabinetID));
    date->setText(clock.today());
}

}  // namespace trevano
