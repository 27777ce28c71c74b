#pragma once
// Opening the cabinet standards editor: on the shop standards from the
// selection screen, or on the current cabinet's own standards from its
// input screen.

#include "boxdesk/logic/CabinetKinds.h"

#include <functional>

namespace trevano {

class BASESTDS;
class BoxdeskApp;

// The editor is asked for only once the standards file has been read: a
// file that cannot be read leaves it closed.
void OpenShopStandards(BoxdeskApp& app, const std::function<BASESTDS&()>& editor);
void OpenCabinetStandards(BoxdeskApp& app, BASESTDS& editor, InputScreenKind from);

}  // namespace trevano
