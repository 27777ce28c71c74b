#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace trevano {

QFont WindowsFont(const QString& name, double points, bool bold, bool italic) {
    struct Twin {
        const char* name;
        QStringList families;
        QFont::StyleHint hint;
    };
    static const Twin twins[] = {
        {"Courier New", {"Courier New", "Liberation Mono", "Nimbus Mono PS"}, QFont::TypeWriter},
        {"Courier", {"Courier", "Courier New", "Liberation Mono", "Nimbus Mono PS"}, QFont::TypeWriter},
        {"Times New Roman", {"Times New Roman", "Liberation Serif", "Nimbus Roman"}, QFont::Serif},
        {"MS Sans Serif", {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
    };
    // The first installed family of a twin list, found once per name: a list
    // that starts with missing families makes every new font search the
    // system's fallbacks for them, which slows the opening of a window.
    static QHash<QString, QStringList> installedTwin;
    QFont font;
    font.setFamilies({name});
    for (const Twin& twin : twins)
        if (name.compare(QLatin1String(twin.name), Qt::CaseInsensitive) == 0) {
            auto found = installedTwin.constFind(twin.name);
            if (found == installedTwin.constEnd()) {
                const QStringList installed = QFontDatabase::families();
                QStringList families = twin.families;
                for (const QString& family : twin.families)
                    if (installed.contains(family, Qt::CaseInsensitive)) {
                        families = {family};
                        break;
                    }
                found = installedTwin.insert(twin.name, families);
            }
            font.setFamilies(*found);
            font.setStyleHint(twin.hint);
        }
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace trevano
