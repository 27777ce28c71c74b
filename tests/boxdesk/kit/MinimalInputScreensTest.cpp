// The stack-of-drawers screen as far as it is built so far, and what the
// overhead screen has when it is created.
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "boxdesk/start/QUITDILG.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/help/TXTFILE.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"

#include <gtest/gtest.h>

using namespace trevano;

TEST(StackOfDrawersScreen, CreatedWithItsBoxesAndKickControls) {
    BoxdeskTestApp t;
    SDSCRN& sd = t.app.sdscrn();
    EXPECT_EQ(sd.windowTitle(), QStringLiteral("STACK DRAWER DATA INPUT SCREEN"));
    for (QLineEdit* box : {sd.CABID, sd.CABLGTH, sd.DOHGT, sd.NUMOPENS, sd.BDH, sd.CABHGT, sd.CABDPTH, sd.KICKHGT,
                           sd.EndThickness, sd.TopRailHeight, sd.BRHGT})
        EXPECT_EQ(box->maxLength(), 12) << box->objectName().toStdString();
    EXPECT_EQ(sd.txtCabNotes->maxLength(), 150);
    EXPECT_EQ(sd.KickExt->maxLength(), 10);
    EXPECT_FALSE(sd.KickExtLeft->isChecked());
    EXPECT_FALSE(sd.KickExtRight->isChecked());
    EXPECT_FALSE(sd.KickExt->isEnabled());
    EXPECT_FALSE(sd.PRDCLIST->isEnabled());  // the cut list comes with the stack-of-drawers design
}

TEST(StackOfDrawersScreen, KickControlsShowOnlyWithAKick) {
    BoxdeskTestApp t;
    SDSCRN& sd = t.app.sdscrn();
    sd.updateKickControls();
    EXPECT_TRUE(sd.KickExtLeft->isHidden());
    EXPECT_TRUE(sd.KickExt->isHidden());
    t.app.state.CurrentCabinet.KickHeight = 4;
    sd.updateKickControls();
    EXPECT_FALSE(sd.KickExtLeft->isHidden());
    EXPECT_FALSE(sd.KickExtRight->isHidden());
    EXPECT_FALSE(sd.KickExt->isHidden());
    EXPECT_FALSE(sd.labKickExt->isHidden());
}

TEST(StackOfDrawersScreen, TickingASideEnablesTheLengthClearingBothResetsIt) {
    BoxdeskTestApp t;
    SDSCRN& sd = t.app.sdscrn();
    t.app.state.CurrentCabinet.KickHeight = 4;
    BoxdeskTestApp::activate(sd);
    sd.KickExtLeft->click();
    EXPECT_EQ(TextOf(t.app.state.CurrentCabinet.KickExtensionSide), "L");
    EXPECT_TRUE(sd.KickExt->isEnabled());
    sd.KickExtRight->click();
    EXPECT_EQ(TextOf(t.app.state.CurrentCabinet.KickExtensionSide), "R");
    EXPECT_FALSE(sd.KickExtLeft->isChecked());
    t.app.state.CurrentCabinet.KickExtension = 3;
    sd.KickExtRight->click();  // both clear now
    EXPECT_EQ(t.app.state.CurrentCabinet.KickExtension, 0.0f);
    EXPECT_EQ(TextOf(t.app.state.CurrentCabinet.KickExtensionSide), " ");
    EXPECT_EQ(sd.KickExt->text(), QStringLiteral("0"));
    EXPECT_FALSE(sd.KickExt->isEnabled());
}

TEST(StackOfDrawersScreen, ABoxStoresItsFieldWhenLeft) {
    BoxdeskTestApp t;
    SDSCRN& sd = t.app.sdscrn();
    SetText(t.app.state.CurrentCabinet.Units, "F");
    BoxdeskTestApp::activate(sd);
    sd.CABLGTH->setFocus();
    sd.CABLGTH->setText("36 1/2");
    sd.CABHGT->setFocus();
    EXPECT_EQ(t.app.state.CurrentCabinet.CabinetLength, 36.5f);
    EXPECT_EQ(sd.CABLGTH->text(), QStringLiteral(" 36 1/2 "));
    sd.NUMOPENS->setFocus();
    sd.NUMOPENS->setText("3x");
    sd.CABID->setFocus();
    EXPECT_EQ(t.app.state.CurrentCabinet.RemainingDrawers, 3);
    sd.CABID->setText("  D1 ");
    sd.CABLGTH->setFocus();
    EXPECT_EQ(TextOf(t.app.state.CurrentCabinet.CabinetID), "D1          ");
}

TEST(StackOfDrawersScreen, NewCabinetClearsAndReturnsToTheSelectionScreen) {
    BoxdeskTestApp t;
    SDSCRN& sd = t.app.sdscrn();
    SetText(t.app.state.CurrentCabinet.CabinetID, "D1");
    sd.KickExtLeft->setChecked(true);
    sd.KickExt->setEnabled(true);
    sd.KickExt->setText("3");
    sd.setGeometry(50, 60, 639, 452);
    sd.show();
    sd.butNEWCAB->click();
    EXPECT_EQ(Trimmed(t.app.state.CurrentCabinet.CabinetID), "");
    EXPECT_FALSE(sd.KickExtLeft->isChecked());
    EXPECT_EQ(sd.KickExt->text(), QStringLiteral("0"));
    EXPECT_FALSE(sd.KickExt->isEnabled());
    EXPECT_FALSE(sd.isVisible());
    EXPECT_TRUE(t.app.selscrn().isVisible());
    EXPECT_EQ(t.app.selscrn().geometry(), QRect(50, 60, 639, 452));
}

TEST(StackOfDrawersScreen, ExitAndWindowBoxLeadToTheExitDialog) {
    BoxdeskTestApp t;
    SDSCRN& sd = t.app.sdscrn();
    sd.show();
    sd.EXIT->click();
    EXPECT_FALSE(sd.isVisible());
    EXPECT_TRUE(t.app.quitdilg().isVisible());
    BoxdeskTestApp u;
    u.app.sdscrn().show();
    u.app.sdscrn().close();
    BoxdeskTestApp::settle();
    EXPECT_TRUE(u.app.quitdilg().isVisible());
}

TEST(OverheadScreen, CreatedWithItsBoxesAndHiddenDoorCount) {
    BoxdeskTestApp t;
    OVHDSCRN& oh = t.app.ovhdscrn();
    EXPECT_EQ(oh.windowTitle(), QStringLiteral("OVERHEAD DATA INPUT SCREEN"));
    for (QLineEdit* box : {oh.CABID, oh.CABLGTH, oh.CABHGT, oh.CABDPTH, oh.BMATTHCK, oh.DOOROVLY})
        EXPECT_EQ(box->maxLength(), 12);
    EXPECT_EQ(oh.txtCabNotes->maxLength(), 150);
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
    BoxdeskTestApp::activate(oh);
    oh.CABHGT->setFocus();
    oh.CABHGT->setText("30.5");
    oh.CABDPTH->setFocus();
    EXPECT_EQ(t.app.state.CurrentCabinet.OHCabinetHeight, 30.5f);
    EXPECT_EQ(oh.CABHGT->text(), QStringLiteral(" 30.5"));
}

TEST(MinimalInputScreens, EveryInputIsTheBuddyOfItsCaption) {
    BoxdeskTestApp t;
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
    EXPECT_EQ(t.app.ovhdscrn().labNumDoors->buddy(), t.app.ovhdscrn().OneDoor);
}
