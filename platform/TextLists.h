#pragma once
// Texts handed between the screens (Qt strings) and the standard-C++ layers
// below them (UTF-8 std::string): job entries, list lines, messages.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace trevano {

std::vector<std::string> ToStdStrings(const QStringList& texts);
QStringList ToQStringList(const std::vector<std::string>& texts);
QString FromUtf8(std::string_view text);

}  // namespace trevano
