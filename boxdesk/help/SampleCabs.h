#pragma once
// SampleCabs: the picture window of a typical base, sink or overhead box
//, opened from the help viewer; one picture shows at a time.

#include "boxdesk/kit/BoxdeskArt.h"
#include "platform/Form.h"

namespace trevano {

class SampleCabs : public Form {
    Q_OBJECT
public:
    SampleCabs();

    QWidget* TypBase = nullptr;
    QWidget* TypSink = nullptr;
    QWidget* TypeOh = nullptr;

    // Sets the caption, shows the one picture, hides the other two, then
    // shows the window and gives it the focus.
    void showPicture(TypicalBox kind);
};

}  // namespace trevano
