// Stilecraft: the panel door program. It takes no arguments; it opens its
// job screen and ends when that screen is closed or its EXIT is pressed.
#include <QApplication>

#include "platform/FileSizeLimit.h"
#include "stilecraft/shell/Stilecraft.h"

int main(int argc, char** argv) {
    trevano::IgnoreFileSizeLimitSignal();
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stilecraft"));
    QApplication::setQuitOnLastWindowClosed(false);
    // One look on every desktop: the screens draw their own 3-D buttons and
    // panels; Fusion gives the boxes, lists and scroll bars around them.
    QApplication::setStyle(QStringLiteral("Fusion"));
    trevano::QtServices services;
    trevano::Stilecraft app(services.services());
    app.start();
    return qt.exec();
}
