// View Elevation from the input screens: the checks, the hand-over to the
// elevation window, the drawing it shows, and the way back.

#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/elevation/BASEELVN.h"
#include "boxdesk/logic/ElevationGeometry.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "tests/boxdesk/base/BaseScreenFixture.h"

#include <gtest/gtest.h>

namespace trevano {
namespace {

using testing::BaseScreen;
using testing::ExampleDrawerStack;
using testing::ExampleOverheadCabinet;

class ViewElevation : public ::testing::Test, public BaseScreen {
protected:
    BASEELVN* elevation() { return t.app.existing<BASEELVN>(); }
    bool elevationShown() { return elevation() && elevation()->isVisible(); }
    std::vector<RecordingMessageBox::Shown>& messages() { return t.doubles.messages.shown; }
    std::vector<Stroke> expectedStrokes(InputScreenKind kind) {
        return ElevationStrokes(cabinet(), kind, ScreenElevationFrame(cabinet(), kind));
    }
};

TEST_F(ViewElevation, BaseScreenChecksKeepTheScreen) {
    openExample();
    struct Case {
        const char* length;
        bool tickLeft;
        float extension;
        const char* message;  // nullptr: the elevation opens
        const char* focus;
    } const cases[] = {
        {"", true, 0, "CABINET LENGTH MUST BE GREATER THAN ZERO.", "CABLGTH"},
        {"0", false, 0, "CABINET LENGTH MUST BE GREATER THAN ZERO.", "CABLGTH"},
        {"-5", false, 0, "CABINET LENGTH MUST BE GREATER THAN ZERO.", "CABLGTH"},
        {"abc", false, 0, "CABINET LENGTH MUST BE GREATER THAN ZERO.", "CABLGTH"},
        {"30", true, 0, "KICK EXTENSION LENGTH MUST BE GREATER THAN ZERO.", "KickExt"},
        {"12 1/2", false, 0, nullptr, nullptr},
        // A negative extension passes and is drawn as none.
        {"30", true, -2, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        messages().clear();
        SetText(cabinet().SinkBox, "?");
        screen->CABLGTH->setText(QString::fromLatin1(c.length));
        if (screen->KickExtLeft->isChecked() != c.tickLeft) screen->KickExtLeft->click();
        // Typed into its box, the extension is stored when the box is left.
        if (c.tickLeft) typeAndLeave(screen->KickExt, QString::number(c.extension));
        EXPECT_EQ(cabinet().KickExtension, c.tickLeft ? c.extension : 0.0f);
        focus(screen->CABID);
        click(screen->VIEWELEV);
        if (c.message) {
            ASSERT_EQ(messages().size(), 1u) << c.length;
            EXPECT_EQ(messages()[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(messages()[0].title, QStringLiteral("DATA ERROR"));
            EXPECT_EQ(focusedName(), QString::fromLatin1(c.focus)) << c.length;
            EXPECT_FALSE(elevationShown()) << c.length;
            EXPECT_TRUE(screen->isVisible());
            EXPECT_EQ(TextOf(cabinet().SinkBox), "?") << "nothing stored";
            continue;
        }
        EXPECT_TRUE(messages().empty()) << c.length;
        ASSERT_TRUE(elevationShown()) << c.length;
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(elevation()->BELEVATN->strokes(), expectedStrokes(InputScreenKind::Base));
        EXPECT_EQ(elevation()->BELEVATN->strokes().size(), 11u) << "eight carcase lines, three front lines";
        click(elevation()->RETURN);
    }
}

TEST_F(ViewElevation, HandOverDrawingAndReturn) {
    openExample();
    screen->move(40, 30);
    screen->sboxy->setChecked(true);
    click(screen->VIEWELEV);
    ASSERT_TRUE(elevationShown());
    BASEELVN& window = *elevation();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(window.pos(), screen->pos());
    EXPECT_EQ(window.width(), screen->width());
    // The buttons below the picture are in view.
    EXPECT_LE(window.RETURN->geometry().bottom(), window.height());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ELEVATION"));
    EXPECT_EQ(TextOf(cabinet().SinkBox), "Y");
    EXPECT_EQ(window.JOBNAME->text(), QStringLiteral("SMITH KITCHEN"));
    EXPECT_EQ(window.CABINETID->text(), QStringLiteral("SINK LEFT"));
    EXPECT_EQ(window.DATE->text(), QStringLiteral("12/12/2026"));
    // A sink of type "B2D1D": the carcase and the bottom of its front rail.
    EXPECT_EQ(window.BELEVATN->strokes(), expectedStrokes(InputScreenKind::Base));
    EXPECT_EQ(window.BELEVATN->strokes().size(), 9u);

    click(window.RETURN);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->pos(), QPoint(40, 30));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.BELEVATN->strokes().empty());
    EXPECT_EQ(window.JOBNAME->text(), QStringLiteral("SMITH KITCHEN"));

    // The next drawing shows no trace of the last one.
    screen->sboxn->setChecked(true);
    SetText(cabinet().JobName, "  JONES BATH ");
    SetText(cabinet().CabinetType, "B2D2D");
    click(screen->VIEWELEV);
    EXPECT_EQ(window.JOBNAME->text(), QStringLiteral("JONES BATH"));
    EXPECT_EQ(window.BELEVATN->strokes(), expectedStrokes(InputScreenKind::Base));
    EXPECT_EQ(window.BELEVATN->strokes().size(), 13u);

    // The window box unloads the window and shows the screen again.
    window.close();
    BoxdeskTestApp::settle();
    EXPECT_EQ(elevation(), nullptr);
    EXPECT_TRUE(screen->isVisible());
    click(screen->VIEWELEV);
    ASSERT_TRUE(elevationShown());
    EXPECT_EQ(elevation()->BELEVATN->strokes().size(), 13u);
}

TEST_F(ViewElevation, StackOfDrawersComputesThenDraws) {
    cabinet() = ExampleDrawerStack();
    SDSCRN& sd = t.app.sdscrn();
    sd.fillFromCabinet();
    BoxdeskTestApp::activate(sd);
    // A failed check computes nothing (the checks themselves are the
    // screen's own, tested with it).
    cabinet().MiddleFrontHeight = -1;
    sd.CABLGTH->clear();
    click(sd.VIEWELEV);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(cabinet().MiddleFrontHeight, -1.0f);
    EXPECT_FALSE(elevationShown());

    // The drawing reads the middle fronts the computation has just stored.
    sd.CABLGTH->setText(QStringLiteral("24"));
    click(sd.VIEWELEV);
    EXPECT_EQ(messages().size(), 1u);
    ASSERT_TRUE(elevationShown());
    EXPECT_FALSE(sd.isVisible());
    // The example's middle fronts: (1/2 + 29 + 1/2 - 6 - 3 x 1/8) / 3, less
    // 2 x 1/4 of edging.
    EXPECT_EQ(cabinet().MiddleFrontHeight, 7.375f);
    const std::vector<Stroke>& strokes = elevation()->BELEVATN->strokes();
    EXPECT_EQ(strokes, expectedStrokes(InputScreenKind::Drawers));
    // The top rail, eight carcase lines, two middle runs, the top opening's rail.
    ASSERT_EQ(strokes.size(), 1u + 8 + 4 + 2);
    EXPECT_EQ(strokes.front().colour, StrokeColour::Foreground);
    EXPECT_EQ(strokes[1].colour, StrokeColour::Black);
    click(elevation()->RETURN);
    EXPECT_TRUE(sd.isVisible());
    EXPECT_FALSE(elevation()->isVisible());
}

TEST_F(ViewElevation, OverheadChecksOnlyItsLengthAndStoresItsDoorCount) {
    cabinet() = ExampleOverheadCabinet({.type = "OHM"});
    cabinet().OHDoorCount = 2;
    OVHDSCRN& oh = t.app.ovhdscrn();
    oh.fillFromCabinet();
    BoxdeskTestApp::activate(oh);
    oh.OneDoor->setChecked(true);
    oh.CABLGTH->setText(QStringLiteral("0"));
    click(oh.VIEWELEV);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), oh.CABLGTH);
    EXPECT_FALSE(elevationShown());
    EXPECT_EQ(cabinet().OHDoorCount, 2) << "nothing stored";

    // A kick side plays no part on the overhead screen; a readable length passes.
    oh.CABLGTH->setText(QStringLiteral("30"));
    click(oh.VIEWELEV);
    EXPECT_EQ(messages().size(), 1u);
    ASSERT_TRUE(elevationShown());
    EXPECT_FALSE(oh.isVisible());
    EXPECT_EQ(cabinet().OHDoorCount, 1);
    EXPECT_EQ(elevation()->BELEVATN->strokes(), expectedStrokes(InputScreenKind::Overhead));
    EXPECT_EQ(elevation()->BELEVATN->strokes().size(), 10u);
    elevation()->close();
    BoxdeskTestApp::settle();
    EXPECT_TRUE(oh.isVisible());
}

}  // namespace
}  // namespace trevano
