#pragma once
// The program-wide state of Stilecraft: the panel-door standards as last
// read from PDSTDS.DAT and their working values (which the standards screen
// edits and PROCESS reloads), the units code, the first-key flag, and the
// job of the last PROCESS. Everything starts empty.

#include "common/FirstKeyFlag.h"
#include "stilecraft/process/ExtraDoorEntry.h"
#include "stilecraft/process/ProcessJob.h"

namespace trevano {

struct StilecraftState {
    // The in-memory record of PDSTDS.DAT, as last read.
    stilecraft::PanelDoorStandards StandardsRecord;
    // The standards working values (their Units is not used).
    stilecraft::PanelDoorStandards Working;
    // "D", "F" or "M" once the standards screen has been opened; '\0' before.
    char UnitsCode = '\0';
    // Spent ("Y") by a key or a click in a box of the extra doors screen;
    // armed again ("N") whenever a box of the job name, standards or extra
    // doors screens is left.
    FirstKeyFlag FirstKey{FirstKeyFlag::WhenABoxIsLeft::ArmTheRule};
    // The entry of the extra doors screen; emptied with its boxes.
    stilecraft::AddedDoorEntry Entry;
    // The job tables, styles and standards of the last PROCESS.
    stilecraft::ProcessedJob Job;
};

}  // namespace trevano
