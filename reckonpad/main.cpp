// Reckonpad: until its screens are built, an empty window with its name.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reckonpad"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reckonpad"));
    window.resize(639, 479);
    window.show();
    return app.exec();
}
