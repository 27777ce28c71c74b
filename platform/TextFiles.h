#pragma once
// Reading help texts and writing text exports.

#include <QString>
#include <optional>

namespace trevano {

// The whole file as text: UTF-8, or Windows-1252 when it is not valid UTF-8.
// Nothing when the file cannot be read.
std::optional<QString> ReadTextFile(const QString& path);

// Writes the text as UTF-8, atomically: the old file stays whole when the
// write fails.
bool WriteTextFile(const QString& path, const QString& text);

}  // namespace trevano
