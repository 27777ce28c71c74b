// Tallybook: until its screens are built, an empty window with its name.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallybook"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tallybook"));
    window.resize(639, 479);
    window.show();
    return app.exec();
}
