#pragma once
// The one writer of every file the suite writes: cabinet files, the shop
// standards, text exports, printed documents kept as files.

#include <filesystem>
#include <string_view>

namespace trevano {

// Replaces the file at `path` with `bytes`, all or nothing. The bytes go to a
// temporary file beside the target; every write, the flush to the disk and
// the rename over the target are checked. On any failure the temporary file
// is removed, the old file is left whole and false is returned, so the caller
// can show its message. An existing file keeps its permissions; a path that
// is a symbolic link replaces the file the link points at. A target that is a
// folder or anything but a regular file is not written.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes from `folder` the temporaries this writer left of files whose
// names end in `ending` (".pdf": ".NAME.pdf.~XXXXXXXXXXXX.tmp") and that no
// running save holds. Nothing else of the folder is touched. For a folder of
// files that are never written twice under one name (printed documents), so
// the clean-up of a save, which looks only for its own name, never comes.
void RemoveAbandonedTemporariesOf(const std::filesystem::path& folder, std::string_view ending);

}  // namespace trevano
