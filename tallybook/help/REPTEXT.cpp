#include "REPTEXT.h"

#include "platform/ClassicLook.h"
#include "platform/Paths.h"
#include "platform/TitleStrip.h"
#include "tallybook/kit/TallybookApp.h"

namespace trevano::tallybook {

namespace {

// The old fixed path of the help text; its file name is read from the
// program folder.
const QString kHelpFile = QStringLiteral("C:\\VELDORS\\QXWIN\\TALLIES.TXT");

HelpViewerDesign Design() {
    const QFont buttons = CourierNewFont(9.75);
    const QString file = WindowsFileName(kHelpFile);
    // The designed 9495 x 6810 leaves the buttons under the lower frame and
    // the right button past the right one; the window is made just large
    // enough to hold them.
    return {{"REPTEXT", file, kDarkTeal, std::nullopt, 9600, 7110},
            file,
            {120, 840, 9270, 5355},
            CourierNewFont(9.75, false),
            true,
            QStringLiteral(" \n"),
            {QStringLiteral("PRINT MASTER CUTLIST HELP"), {90, 6345, 3135, 255}, buttons},
            {QStringLiteral("&OK"), {4080, 6300, 1455, 330}, buttons},
            {QStringLiteral("PRINT SELECTED TEXT ONLY"), {6300, 6345, 3135, 255}, buttons},
            false};
}

}  // namespace

REPTEXT::REPTEXT(TallybookApp& app) : HelpViewer(app.services, Design()) {
    Picture5 = MakeTitleStrip(*this, 9615, 750, "Label1", "Label2");
    setTabOrder(OK, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    OK->setFocus(Qt::OtherFocusReason);
    load();
}

}  // namespace trevano::tallybook
