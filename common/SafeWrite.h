#pragma once
// The one writer of every file the suite writes: cabinet files, the shop
// standards, text exports (replacing the file the user chose), printed
// documents kept as files (new files, never replacing one).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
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

// Writes `bytes` as a new file in `folder`, all or nothing as above, under
// the first of the names nameFor(1), nameFor(2), ... that is still free when
// the finished file takes it: it never replaces anything, and whatever took
// a name meanwhile (a file, a folder, a symbolic link, which is never
// followed) stays as it is while the next name is tried. Its temporary is
// named after nameFor(1). The path written; nothing when the file could not
// be written (a name that is not a plain file name, none of the first ten
// thousand names free, a file system that can neither rename without
// replacing nor link).
std::optional<std::filesystem::path> WriteNewFileAtomically(const std::filesystem::path& folder,
                                                            std::string_view bytes,
                                                            const std::function<std::string(int n)>& nameFor);

// Removes from `folder` the temporaries this writer left of files whose
// names end in `ending` (".pdf": ".NAME.pdf.~XXXXXXXXXXXX.tmp") and that no
// running save holds. Nothing else of the folder is touched. For a folder of
// files that are never written twice under one name (printed documents), so
// the clean-up of a save, which looks only for its own name, never comes.
void RemoveAbandonedTemporariesOf(const std::filesystem::path& folder, std::string_view ending);

}  // namespace trevano
