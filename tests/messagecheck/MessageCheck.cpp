// trevano_message_check WINDOW TITLE TEXT
//
// Tells whether a window of another program on this X display is a message
// box of the suite showing TEXT under TITLE. It grabs that window, makes a
// message box of its own as the programs make theirs (warning icon, OK, the
// Fusion style) and grabs that too: the two must be of one size and have
// the same pixels where the text stands. Exit 0 when they do; 1 when they
// differ (what differs on stderr); 2 when the window cannot be grabbed.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cstdio>

namespace {

QImage Grab(WId window) {
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 4) {
        std::fprintf(stderr, "usage: trevano_message_check WINDOW TITLE TEXT\n");
        return 2;
    }
    bool ok = false;
    const WId window = QString::fromLatin1(argv[1]).toULongLong(&ok);
    const QImage theirs = ok ? Grab(window) : QImage();
    if (theirs.isNull()) {
        std::fprintf(stderr, "window %s cannot be grabbed\n", argv[1]);
        return 2;
    }

    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]), QMessageBox::Ok);
    box.show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QImage ours = Grab(box.winId());
    if (ours.size() != theirs.size()) {
        std::fprintf(stderr, "the window is %dx%d, a box with that text %dx%d\n", theirs.width(), theirs.height(),
                     ours.width(), ours.height());
        return 1;
    }
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QRect text = label ? label->geometry() : QRect(QPoint(0, 0), ours.size());
    if (theirs.copy(text) != ours.copy(text)) {
        std::fprintf(stderr, "the window shows another text\n");
        return 1;
    }
    return 0;
}
