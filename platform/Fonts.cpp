/*
 * Builds a QFont for a font name from the old forms. The four names in the table get a list of
 * families with the same metrics, tried in order, plus a style hint. Any other name is asked for
 * as the only family.
 */
#include "Fonts.h"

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
    QFont font;
    font.setFamilies({name});
    // The match ignores case, so "courier" gets Courier, Courier New, Liberation Mono, Nimbus Mono
    // PS and the TypeWriter hint. No two table names are equal, so at most one entry matches.
    for (const Twin& twin : twins)
        if (name.compare(QLatin1String(twin.name), Qt::CaseInsensitive) == 0) {
            font.setFamilies(twin.families);
            font.setStyleHint(twin.hint);
        }
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace trevano
