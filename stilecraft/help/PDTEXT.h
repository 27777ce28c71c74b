#pragma once
// PDTEXT: Stilecraft's help window, "PANNEL.TXT" from the program folder in
// an editable text box (edits are printed, never saved), printed whole or
// the selected part, under the program's title strip.

#include "platform/HelpViewer.h"

namespace trevano {

class StilecraftApp;

class PDTEXT : public HelpViewer {
    Q_OBJECT
public:
    explicit PDTEXT(StilecraftApp& app);

    QWidget* Picture5 = nullptr;          // the title strip
    CommandButton* SSCommand3 = nullptr;  // EXIT: hides the window, as OK does
};

}  // namespace trevano
