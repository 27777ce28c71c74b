/*
 * Converts string lists element by element between Qt and std::string, in both directions, and
 * reads a string_view as UTF-8 by its length, with no terminating null needed.
 */
#include "TextLists.h"

namespace trevano {

std::vector<std::string> ToStdStrings(const QStringList& texts) {
    std::vector<std::string> out;
    out.reserve(std::size_t(texts.size()));
    for (const QString& text : texts) out.push_back(text.toStdString());
    return out;
}

QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList out;
    out.reserve(qsizetype(texts.size()));
    for (const std::string& text : texts) out << QString::fromStdString(text);
    return out;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace trevano
