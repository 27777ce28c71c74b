#pragma once
// The fonts the old forms name, with their metric twins (the Liberation
// fonts) where the Windows fonts are not installed, so that fixed-pitch
// columns keep their widths.

#include <QFont>
#include <QString>

namespace trevano {

// "Courier New", "Courier", "Times New Roman", "MS Sans Serif"; any other
// name is asked for as it is.
QFont WindowsFont(const QString& name, double points, bool bold = false, bool italic = false);

}  // namespace trevano
