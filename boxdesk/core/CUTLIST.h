#pragma once
// CUTLIST: the cut list screen (being built).

#include "platform/Form.h"

#include <string>
#include <vector>

namespace trevano {

class Boxdesk;

class CUTLIST : public Form {
    Q_OBJECT
public:
    explicit CUTLIST(Boxdesk& app);

    // What every cut list builder does with the screen: clear the list, set
    // JOBNAME from CurrentCabinet, add the lines in order, set CABINETID and
    // DATE, then take the input screen's place (CopyFormGeometry), hide the
    // input screen and take the focus.
    void build(Form& inputScreen, const std::vector<std::string>& lines);

private:
    Boxdesk& app_;
};

}  // namespace trevano
