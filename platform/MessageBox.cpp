/*
 * Shows the suite's warnings as modal Qt message boxes over whichever window is active.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace trevano {

void ReportFileNotSaved(MessageBox& messages) { messages.exclamation(QStringLiteral("THE FILE COULD NOT BE SAVED.")); }

void QtMessageBox::exclamation(const QString& text, const QString& title) {
    // An empty title falls back to the application's name.
    QMessageBox box(QMessageBox::Warning, title.isEmpty() ? QApplication::applicationName() : title, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace trevano
