#pragma once
// TXTFILE: Boxdesk's help viewer. It shows "KMANUAL.TXT" from the program
// folder, prints all of it or the selected part, and opens the typical-box
// pictures.

#include <functional>

#include "platform/HelpViewer.h"

namespace trevano {

class BoxdeskApp;
class SampleCabs;

class TXTFILE : public HelpViewer {
    Q_OBJECT
public:
    // The typical-box pictures open in the window the program keeps for them
    // (created again when needed).
    TXTFILE(BoxdeskApp& app, std::function<SampleCabs&()> pictures);

    QWidget* Picture5 = nullptr;
    CommandButton* Command3 = nullptr;  // View Typical Base Box
    CommandButton* Command4 = nullptr;  // View Typical Sink Box
    CommandButton* Command5 = nullptr;  // View Typical Overhead Box

    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    std::function<SampleCabs&()> pictures_;
};

}  // namespace trevano
