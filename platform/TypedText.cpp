/*
 * Trims only space characters from both ends of a typed text, and builds a proposed file name from
 * it with slashes replaced.
 */
#include "TypedText.h"

namespace trevano {

QString TrimBlanks(const QString& text) {
    // Tabs and other whitespace count as text and stay.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    return text.mid(first, last - first);
}

QString ProposedFileName(const QString& typed) {
    QString name = TrimBlanks(typed);
    name.replace(u'/', u'-');
    return name;
}

}  // namespace trevano
