// Boxdesk: the cabinet design program. It takes no arguments; the splash
// leads to the selection screen, and the exit dialog ends the run.
#include "boxdesk/core/Boxdesk.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Boxdesk"));
    QApplication::setQuitOnLastWindowClosed(false);
    trevano::QtServices services;
    trevano::Boxdesk app(services.services());
    app.start();
    return qt.exec();
}
