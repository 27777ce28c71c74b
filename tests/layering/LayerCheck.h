#pragma once
// Checking the includes of source files against the layer table.

#include "Layers.h"

#include <filesystem>
#include <string>
#include <vector>

namespace trevano::layering {

// One source file: its path from the repository root and its text.
struct SourceFile {
    std::string path;
    std::string text;
};

// "boxdesk/base/BASESCRN.cpp includes boxdesk/shell/Boxdesk.h: ..." for
// every include that leaves the layers, and every file whose folder the
// table does not know.
std::vector<std::string> LayerViolations(const std::vector<SourceFile>& files, const std::vector<Layer>& layers);

// The .h and .cpp files below the code folders of the repository.
std::vector<SourceFile> CodeFiles(const std::filesystem::path& root);

}  // namespace trevano::layering
