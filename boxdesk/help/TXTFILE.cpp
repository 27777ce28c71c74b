/*
 * Builds the help viewer on KMANUAL.TXT. Design gives the HelpViewer base its window, its text box
 * and the captions, places and fonts of its buttons. The constructor adds the title strip, the
 * three picture buttons and the tab order, then loads. Each picture button asks the pictures_
 * callback for the SampleCabs window and shows one typical box in it.
 */
#include "TXTFILE.h"

#include "SampleCabs.h"
#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "platform/TitleStrip.h"

namespace trevano {

namespace {

HelpViewerDesign Design() {
    const QFont courier = CourierNewFont(9.75);
    // The designed 9495 x 7185 leaves the lowest buttons and the scroll bar
    // under the frame; the window is made just large enough to hold them.
    return {{"TXTFILE", QStringLiteral("KMANUAL.TXT"), kDarkTeal, courier, 9615, 7620},
            QStringLiteral("KMANUAL.TXT"),
            {75, 825, 9375, 5325},
            courier,
            false,
            QStringLiteral(" "),
            {QStringLiteral("PRINT HELP FILE"), {5898, 6360, 3405, 255}, courier},
            {QStringLiteral("RETURN"), {4147, 6517, 1200, 330}, MsSansSerifFont(8.25)},
            {QStringLiteral("PRINT SELECTED TEXT ONLY"), {5898, 6735, 3405, 255}, courier},
            true};
}

}  // namespace

TXTFILE::TXTFILE(BoxdeskApp& app, std::function<SampleCabs&()> pictures)
    : HelpViewer(app.services, Design()), pictures_(std::move(pictures)) {
    Picture5 = MakeTitleStrip(*this, 9615, 750, "Label1", "Label2");

    // Places a button 3405 by 255 twips at x 198, at the given top, and styles it 3D in 9.75-point
    // Courier New.
    auto button = [this](const char* name, const QString& caption, double top) {
        auto* b = placeNamed(new CommandButton(caption, this), name, 198, top, 3405, 255);
        Make3DButton(b, CourierNewFont(9.75));
        return b;
    };
    Command3 = button("Command3", QStringLiteral("View Typical Base Box"), 6225);
    Command4 = button("Command4", QStringLiteral("View Typical Sink Box"), 6555);
    Command5 = button("Command5", QStringLiteral("View Typical Overhead Box"), 6885);
    connect(Command3, &QPushButton::clicked, this, &TXTFILE::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TXTFILE::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &TXTFILE::Command5_Click);
    // The picture buttons come first after the text, as the form had them.
    setTabOrder(Text1, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, OK);
    setTabOrder(OK, Command1);
    setTabOrder(Command1, Command2);

    load();
}

// The callback is called at each click, not once, so every click uses whatever window it returns
// at that moment.
void TXTFILE::Command3_Click() { pictures_().showPicture(TypicalBox::Base); }
void TXTFILE::Command4_Click() { pictures_().showPicture(TypicalBox::Sink); }
void TXTFILE::Command5_Click() { pictures_().showPicture(TypicalBox::Overhead); }

}  // namespace trevano
