#pragma once
// What the master cut list screen has of the job screen REPSELECT, which
// lives for the whole run: its job name, and its return to the front.
// REPSELECT implements it.

#include <QString>

#include "platform/Form.h"

namespace trevano::tallybook {

class JobScreen : public Form {
    Q_OBJECT
public:
    using Form::Form;

    // The text of NEWJOBNAME.
    virtual QString jobName() const = 0;
    // The window is shown and activated, the focus on NEWJOBNAME.
    virtual void focusJobName() = 0;
};

}  // namespace trevano::tallybook
