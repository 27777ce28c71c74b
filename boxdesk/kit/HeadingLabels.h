#pragma once
// The grey heading labels under the title strip of the cut list and the
// elevation windows: the cabinet id, the job name and the date of the list
// or drawing.

#include "common/CabinetRecord.h"

#include <QFont>

class QLabel;

namespace trevano {

class Clock;
class Form;

// A bordered grey label with centred black text, named and placed in twips;
// rescaling keeps its font in step.
QLabel* PlaceHeadingLabel(Form& form, const char* name, const QFont& font, double left, double top, double width,
                          double height);

// JOBNAME and CABINETID show the cabinet's job name and id, trimmed; DATE
// today's date in the system's short form.
void ShowCabinetHeading(QLabel* jobName, QLabel* cabinetId, QLabel* date, const CabinetRecord& cabinet,
                        const Clock& clock);

}  // namespace trevano
