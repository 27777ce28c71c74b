#pragma once
// Saving the current cabinet to a cabinet file (*.cbe) chosen in the shared
// file dialog. The caller has run the checks and the computation.

#include <QString>

namespace trevano {

class BoxdeskApp;

enum class CabinetSaveResult { Saved, Cancelled, Failed };

// Prepares CmDialog1 (filter, the id box's text proposed by
// ProposedFileName, options), shows it as a save dialog where its last use
// ended and writes CurrentCabinet as record 1 of the chosen file, ".cbe"
// added to a name without an extension. A failed write shows "THE FILE COULD
// NOT BE SAVED." and leaves an existing file whole.
CabinetSaveResult SaveCurrentCabinet(BoxdeskApp& app, const QString& idText);

}  // namespace trevano
