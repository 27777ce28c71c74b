#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace trevano {

void QtMessageBox::exclamation(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title.isEmpty() ? QApplication::applicationName() : title, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace trevano
