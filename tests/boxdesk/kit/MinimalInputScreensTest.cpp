// What the overhead screen has when it is created; every input of the
// overhead and stack-of-drawers screens is its caption's buddy.
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "boxdesk/start/QUITDILG.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/help/TXTFILE.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"

#include <gtest/gtest.h>

using namespace trevano;

// typedLimit is 12 for the six boxes and 150 for the notes. The door count caption and both
// options start hidden, yet OneDoor is already checked, so a count is set before they appear.
TEST(OverheadScreen, CreatedWithItsBoxesAndHiddenDoorCount) {
    BoxdeskTestApp t;
    OVHDSCRN& oh = t.app.ovhdscrn();
    EXPECT_EQ(oh.windowTitle(), QStringLiteral("OVERHEAD DATA INPUT SCREEN"));
    for (QLineEdit* box : {oh.CABID, oh.CABLGTH, oh.CABHGT, oh.CABDPTH, oh.BMATTHCK, oh.DOOROVLY})
        EXPECT_EQ(BoxdeskTestApp::typedLimit(box), 12);
    EXPECT_EQ(BoxdeskTestApp::typedLimit(oh.txtCabNotes), 150);
    EXPECT_TRUE(oh.labNumDoors->isHidden());
    EXPECT_TRUE(oh.OneDoor->isHidden());
    EXPECT_TRUE(oh.TwoDoor->isHidden());
    EXPECT_TRUE(oh.OneDoor->isChecked());
}

TEST(OverheadScreen, HelpShowsTheViewerAndTheScreenStays) {
    BoxdeskTestApp t;
    OVHDSCRN& oh = t.app.ovhdscrn();
    oh.show();
    oh.SSCommand2->click();
    EXPECT_TRUE(t.app.txtfile().isVisible());
    EXPECT_TRUE(oh.isVisible());
}

TEST(OverheadScreen, ABoxStoresItsOverheadFieldWhenLeft) {
    BoxdeskTestApp t;
    OVHDSCRN& oh = t.app.ovhdscrn();
    SetText(t.app.state.CurrentCabinet.Units, "D");
    // The screen is activated so the focus changes below take effect. Moving the focus from CABHGT
    // to CABDPTH is what stores the value: with Units "D", "30.5" becomes 30.5 and is shown again
    // with a leading blank.
    BoxdeskTestApp::activate(oh);
    oh.CABHGT->setFocus();
    oh.CABHGT->setText("30.5");
    oh.CABDPTH->setFocus();
    EXPECT_EQ(t.app.state.CurrentCabinet.OHCabinetHeight, 30.5f);
    EXPECT_EQ(oh.CABHGT->text(), QStringLiteral(" 30.5"));
}

TEST(MinimalInputScreens, EveryInputIsTheBuddyOfItsCaption) {
    BoxdeskTestApp t;
    // On both screens every QLineEdit and QCheckBox must be some QLabel's buddy. An empty list
    // fails at once, so the loop cannot pass with nothing checked.
    for (Form* screen : std::initializer_list<Form*>{&t.app.sdscrn(), &t.app.ovhdscrn()}) {
        const auto labels = screen->findChildren<QLabel*>();
        std::vector<QWidget*> inputs;
        for (QLineEdit* box : screen->findChildren<QLineEdit*>()) inputs.push_back(box);
        for (QCheckBox* box : screen->findChildren<QCheckBox*>()) inputs.push_back(box);
        ASSERT_FALSE(inputs.empty());
        for (QWidget* input : inputs) {
            const bool hasBuddy =
                std::any_of(labels.begin(), labels.end(), [input](QLabel* l) { return l->buddy() == input; });
            EXPECT_TRUE(hasBuddy) << screen->objectName().toStdString() << "." << input->objectName().toStdString();
        }
    }
    // The door count caption is tied to OneDoor, not TwoDoor.
    EXPECT_EQ(t.app.ovhdscrn().labNumDoors->buddy(), t.app.ovhdscrn().OneDoor);
}
