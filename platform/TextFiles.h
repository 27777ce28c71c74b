#pragma once
// Reading help texts; writing text exports and other files through the
// suite's one safe writer (common/SafeWrite.h).

#include <QByteArray>
#include <QString>
#include <optional>

namespace trevano {

// The whole file as text: UTF-8, or Windows-1252 when it is not valid UTF-8.
// Nothing when the file cannot be read.
std::optional<QString> ReadTextFile(const QString& path);

// Writes the text as UTF-8, atomically: the old file stays whole when the
// write fails.
bool WriteTextFile(const QString& path, const QString& text);
// Writes the bytes as they are, atomically.
bool WriteBytesFile(const QString& path, const QByteArray& bytes);

}  // namespace trevano
