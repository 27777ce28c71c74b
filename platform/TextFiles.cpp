/*
 * Reads a whole file as UTF-8, or as Windows-1252 when UTF-8 decoding reports an error, and writes
 * text or raw bytes through WriteFileAtomically.
 */
#include "TextFiles.h"

#include "common/CodePage.h"
#include "common/SafeWrite.h"

#include <QFile>
#include <QStringDecoder>

namespace trevano {

std::optional<QString> ReadTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error after a successful open also gives nothing, so a partial read is never returned
    // as text.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromStdString(Windows1252ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

bool WriteTextFile(const QString& path, const QString& text) {
    return WriteBytesFile(path, text.toUtf8());
}

bool WriteBytesFile(const QString& path, const QByteArray& bytes) {
    // An empty path fails at once, before any write is tried.
    if (path.isEmpty()) return false;
    // encodeName gives the path in the file system's 8-bit encoding for the std::string writer.
    return WriteFileAtomically(QFile::encodeName(path).toStdString(),
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace trevano
