/*
 * Checks the includes of source files against the layer table. CodeFiles reads every .h and .cpp
 * file below the code folders, keyed by root-relative paths with forward slashes and sorted by
 * path. LayerViolations gives each file the layer of the longest table folder it lies in, pulls
 * out its include lines and resolves the quoted ones to paths from the root. It reports any target
 * whose layer is neither the file's own nor in that layer's mayInclude list. Angle includes are
 * checked only for names starting with Q, and only in standard-C++ layers.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace trevano::layering {

namespace {

namespace fs = std::filesystem;

// True only for a path strictly inside the folder: "common/X.h" is below "common", but "common"
// itself and "commonly/X.h" are not.
bool IsBelow(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// The layer a file belongs to: the longest folder of the table it lies in.
const Layer* LayerOf(std::string_view path, const std::vector<Layer>& layers) {
    const Layer* best = nullptr;
    for (const Layer& layer : layers) {
        if (!IsBelow(path, layer.folder)) continue;
        // A program's own folder claims only the files directly in it. "boxdesk/misc/X.cpp" has a
        // '/' after "boxdesk/", so it is skipped here and, with no other folder matching, gets no
        // layer.
        if (layer.topFilesOnly && path.find('/', layer.folder.size() + 1) != std::string_view::npos) continue;
        // The longest match wins whatever the order of the table.
        if (!best || layer.folder.size() > best->folder.size()) best = &layer;
    }
    return best;
}

bool IsCodePath(std::string_view path) {
    return std::any_of(std::begin(kCodeFolders), std::end(kCodeFolders),
                       [&](std::string_view folder) { return IsBelow(path, folder); });
}

// The quoted includes of a text, as written.
std::vector<std::string> QuotedIncludes(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Whitespace may stand before and after the '#', so "  #  include" counts.
        const auto hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#') continue;
        const auto word = line.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
        // The text kept includes its quotes or angle brackets, which is how LayerViolations tells
        // the two kinds apart; a line with no closing delimiter is dropped.
        const auto open = line.find_first_of("\"<", word + 7);
        if (open == std::string::npos) continue;
        const char close = line[open] == '"' ? '"' : '>';
        const auto end = line.find(close, open + 1);
        if (end == std::string::npos) continue;
        out.push_back(line.substr(open, end - open + 1));
    }
    return out;
}

// A quoted include as a path from the root: written from the root when it
// starts with a code folder, else beside the including file.
std::string ResolvedPath(const std::string& includer, const std::string& written) {
    if (IsCodePath(written) || written.starts_with("tests/")) return written;
    // For example, "../shell/Boxdesk.h" included from "boxdesk/kit/X.cpp" normalizes to
    // "boxdesk/shell/Boxdesk.h".
    return (fs::path(includer).parent_path() / written).lexically_normal().generic_string();
}

std::string Joined(const std::vector<std::string_view>& folders) {
    std::string s;
    for (std::string_view f : folders) s += (s.empty() ? "" : ", ") + std::string(f);
    // An empty list reads as "nothing else", so the message still says the folder may include only
    // its own files.
    return s.empty() ? "nothing else" : s;
}

}  // namespace

std::vector<std::string> LayerViolations(const std::vector<SourceFile>& files, const std::vector<Layer>& layers) {
    std::vector<std::string> out;
    for (const SourceFile& file : files) {
        const Layer* own = LayerOf(file.path, layers);
        if (!own) {
            out.push_back(file.path + ": its folder has no place in the layer table");
            // A file with no layer gives one message, and its includes are not checked.
            continue;
        }
        for (const std::string& include : QuotedIncludes(file.text)) {
            const std::string written = include.substr(1, include.size() - 2);
            if (include.front() == '<') {
                // The only check on angle includes is that a standard-C++ layer names no header
                // starting with Q, as Qt's class headers do.
                if (own->standardCppOnly && written.starts_with("Q"))
                    out.push_back(file.path + " includes <" + written + ">: " + std::string(own->folder) +
                                  " is standard C++ only");
                continue;
            }
            const std::string target = ResolvedPath(file.path, written);
            if (!IsCodePath(target)) {
                if (target.starts_with("tests/"))
                    out.push_back(file.path + " includes " + target + ": code never includes the tests");
                // Targets outside the code folders pass, except those under tests/.
                continue;
            }
            const Layer* theirs = LayerOf(target, layers);
            // A file may always include its own layer, which covers headers beside it that the
            // relative resolution finds.
            if (theirs == own) continue;
            // A target in a code folder that the table does not know has no layer and is never
            // allowed.
            const bool allowed = theirs && std::find(own->mayInclude.begin(), own->mayInclude.end(), theirs->folder) !=
                                               own->mayInclude.end();
            if (!allowed)
                out.push_back(file.path + " includes " + target + ": " + std::string(own->folder) +
                              " may include only " + Joined(own->mayInclude));
        }
    }
    return out;
}

std::vector<SourceFile> CodeFiles(const fs::path& root) {
    std::vector<SourceFile> files;
    for (std::string_view folder : kCodeFolders) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
            std::ifstream in(p, std::ios::binary);
            // Paths are made relative with forward slashes because IsBelow and the table compare
            // against "/"-separated folders.
            files.push_back({fs::relative(p, root).generic_string(),
                             std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
        }
    }
    // Sorting by path keeps the report in the same order whatever order the directory walk yields.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace trevano::layering
