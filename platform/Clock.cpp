/*
 * Formats the current date with the system locale's short date format.
 */
#include "Clock.h"

#include <QDate>
#include <QLocale>

namespace trevano {

QString SystemClock::today() const { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

}  // namespace trevano
