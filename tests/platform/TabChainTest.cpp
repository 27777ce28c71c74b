// What the Tab walk of the screen tests counts as seen of a stop: a figure
// painted over it hides it, though the figure lets every click through (as
// Boxdesk's figures and picture captions do); only the focus mark's layer,
// which shows nothing but its dots, hides nothing.
#include <gtest/gtest.h>

#include <QRegion>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ClassicLook.h"
#include "platform/CommandButton.h"
#include "platform/FocusMark.h"
#include "platform/Form.h"
#include "platform/OptionButton.h"
#include "platform/Twips.h"
#include "tests/support/TabChain.h"
#include "tests/support/WindowSteps.h"

using namespace trevano;
using namespace trevano::testsupport;

namespace {

// A window with a button, and a figure painted over the button (opaque,
// letting every click through) that covers the figure's area of it.
struct WindowWithAFigure {
    Form form;
    CommandButton* button = new CommandButton(QStringLiteral("ACCEPT"), &form);
    QWidget* figure = new QWidget(&form);

    WindowWithAFigure() {
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.resize(300, 200);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(20, 20, 100, 30);
        figure->setAttribute(Qt::WA_TransparentForMouseEvents);
        SetBackColor(figure, kLightGrey);
        figure->setAutoFillBackground(true);
        ActivateWindow(form);
    }
};

TEST(TabChain, AFigureThatLetsClicksThroughHidesTheStopUnderIt) {
    WindowWithAFigure whole;
    whole.figure->setGeometry(10, 10, 200, 60);
    EXPECT_TRUE(SeenPartOf(*whole.button).isEmpty());
    EXPECT_EQ(UnseenTabStops(whole.form), std::vector<std::string>{"button"});

    // Over the button's left half: its right half is seen.
    WindowWithAFigure half;
    half.figure->setGeometry(10, 10, 60, 60);
    EXPECT_EQ(SeenPartOf(*half.button), QRegion(70, 20, 50, 30));
    EXPECT_EQ(UnseenTabStops(half.form), std::vector<std::string>());
}

// A button lying wholly under the mark's layer of an option beside it whose
// mark reaches past the option: the button is seen whole.
TEST(TabChain, TheFocusMarksLayerHidesNothing) {
    Form form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.resize(300, 200);
    auto* option = form.place(new OptionButton(&form), 300, 300, 240, 270);
    auto* button = new CommandButton(QStringLiteral("Yes"), &form);
    ActivateWindow(form);
    option->setFocus(Qt::TabFocusReason);
    QWidget* layer = nullptr;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (IsFocusMarkLayer(*child) && child->isVisible()) layer = child;
    ASSERT_NE(layer, nullptr);
    button->setGeometry(layer->geometry());
    EXPECT_EQ(SeenPartOf(*button), QRegion(layer->geometry()));
}

}  // namespace
