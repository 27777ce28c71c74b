#pragma once
// Saving the current cabinet to a cabinet file (*.cbe) chosen in the shared
// file dialog. The caller has run the checks and the computation.

#include <QString>

namespace trevano {

class BoxdeskApp;

// The file name the save dialog proposes for a cabinet id box's text: the
// trimmed id with every "/" made a "-" (a "/" cannot stand in a file name).
QString ProposedCabinetFileName(const QString& idText);

enum class CabinetSaveResult { Saved, Cancelled, Failed };

// Prepares CmDialog1 (filter, proposed name, options), shows it as a save
// dialog and writes CurrentCabinet as record 1 of the chosen file, ".cbe"
// added to a name without an extension. A failed write shows "THE FILE COULD
// NOT BE SAVED." and leaves an existing file whole.
CabinetSaveResult SaveCurrentCabinet(BoxdeskApp& app, const QString& idText);

}  // namespace trevano
