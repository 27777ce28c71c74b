#include "ShopStandardsFile.h"

namespace trevano {

namespace {
const QString kFileName = QStringLiteral("KELOSTDS.DAT");
}

std::filesystem::path ShopStandardsPath(const Paths& paths) { return paths.file(kFileName).toStdString(); }

std::optional<CabinetRecord> ReadShopStandards(const Services& services) {
    // Reading falls back to a name that differs only in case.
    const RecordFileRead read = ReadRecordFile(services.paths.existingFile(kFileName).toStdString());
    if (read.status == RecordFileStatus::Unreadable) {
        services.messages.exclamation(QStringLiteral("THE CABINET STANDARDS FILE COULD NOT BE READ."));
        return std::nullopt;
    }
    return read.record;
}

}  // namespace trevano
