// Tallybook: the master cut list program. It takes no arguments; it opens
// its job screen and ends when that screen is closed or its EXIT is pressed.
#include <QApplication>

#include "platform/FileSizeLimit.h"
#include "tallybook/shell/Tallybook.h"

int main(int argc, char** argv) {
    trevano::IgnoreFileSizeLimitSignal();
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallybook"));
    QApplication::setQuitOnLastWindowClosed(false);
    // One look on every desktop: the screens draw their own 3-D buttons and
    // panels; Fusion gives the boxes, lists and scroll bars around them.
    QApplication::setStyle(QStringLiteral("Fusion"));
    trevano::QtServices services;
    trevano::tallybook::Tallybook app(services.services());
    app.start();
    return qt.exec();
}
