// Reckonpad: the shop calculator in fractional inches, decimal inches and
// millimetres. It takes no arguments and ends when its last window closes.
#include <QApplication>

#include "platform/FileSizeLimit.h"
#include "platform/Services.h"
#include "reckonpad/ui/ReckonpadProgram.h"

int main(int argc, char** argv) {
    trevano::IgnoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reckonpad"));
    QApplication::setQuitOnLastWindowClosed(false);
    trevano::QtServices services;
    reckonpad::ReckonpadProgram program(services.services(), [] { QCoreApplication::quit(); });
    program.start();
    return app.exec();
}
