#include "PDTEXT.h"

#include "platform/ClassicLook.h"
#include "stilecraft/kit/StilecraftApp.h"
#include "stilecraft/kit/StilecraftStrip.h"

namespace trevano {

namespace {

HelpViewerDesign Design() {
    const QFont buttons = CourierNewFont(9.75);
    // The designed 9495 x 6810 leaves the buttons under the lower frame; the
    // window is made just tall enough to hold them. The text box and the
    // right button keep the margin of the left edge on the right too (as
    // designed they ran to the window's edge).
    return {{"PDTEXT", QStringLiteral("MANUAL.TXT"), kDarkTeal, std::nullopt, 9495, 7170},
            QStringLiteral("PANNEL.TXT"),
            {105, 780, 9165, 5355},
            CourierNewFont(9.75, false),
            true,
            QStringLiteral(" \n"),
            {QStringLiteral("PRINT PANNEL DOOR HELP"), {105, 6405, 3135, 255}, buttons},
            {QStringLiteral("&OK"), {4020, 6360, 1455, 330}, buttons},
            {QStringLiteral("PRINT SELECTED TEXT ONLY"), {6135, 6405, 3135, 255}, buttons},
            false};
}

}  // namespace

PDTEXT::PDTEXT(StilecraftApp& app) : HelpViewer(app.services, Design()) {
    setFixedDialogBorder();
    Picture5 = MakeStilecraftStrip(*this, "Picture5", 9510, 675);
    SSCommand3 = placeNamed(new CommandButton(QStringLiteral("EXIT"), Picture5), "SSCommand3", 7665, 135, 1545, 360);
    Make3DButton(SSCommand3, TimesNewRomanFont(11.25));
    // The strip's EXIT of the job screen, repeated here: it leaves the help
    // as OK does, rather than doing nothing.
    connect(SSCommand3, &QPushButton::clicked, this, &HelpViewer::OK_Click);
    setTabOrder(OK, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    setTabOrder(Text1, SSCommand3);
    load();
}

}  // namespace trevano
