// Boxdesk: the cabinet design program. It takes no arguments; the splash
// leads to the selection screen, and the exit dialog ends the run.
#include "boxdesk/shell/Boxdesk.h"
#include "platform/FileSizeLimit.h"

#include <QApplication>

int main(int argc, char** argv) {
    trevano::IgnoreFileSizeLimitSignal();
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Boxdesk"));
    QApplication::setQuitOnLastWindowClosed(false);
    // One look on every desktop: the screens draw their own 3-D buttons and
    // panels; Fusion gives the boxes, lists and scroll bars around them.
    QApplication::setStyle(QStringLiteral("Fusion"));
    trevano::QtServices services;
    trevano::Boxdesk app(services.services());
    app.start();
    return qt.exec();
}
