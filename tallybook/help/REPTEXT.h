#pragma once
// REPTEXT: Tallybook's help window, "TALLIES.TXT" from the program folder in
// an editable text box (edits are printed, never saved), printed whole or
// the selected part, under the title strip.

#include "platform/HelpViewer.h"

namespace trevano::tallybook {

class TallybookApp;

class REPTEXT : public HelpViewer {
    Q_OBJECT
public:
    explicit REPTEXT(TallybookApp& app);

    QWidget* Picture5 = nullptr;  // the title strip
};

}  // namespace trevano::tallybook
