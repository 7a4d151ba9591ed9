// The program-wide state of a reale run. One object, owned by the
// application object; windows pass their modes through it.
#pragma once

#include "archive/real_records.h"
#include "ui_common/scorer_app.h"

namespace ondara::realtime {

// InstallFolder, DataFolder, ArchiveName, the archive (channel 1), RecPos,
// HelpFile, PrintFont, AddMode, SailKeys, KeyCount, FirstKey and the
// dialogs' state are the scorers' common ones (ui::ScorerState).
struct RealState : ui::ScorerState {
    RealEventHeader HeaderBuffer;
    RealBoatRec BoatBuffer;
    RealBoatRec BoatBuffer2;
    RealBoatRec BoatBuffer3;

    // -- main window, archive menu, event windows, boats

    // -- arrival order entry

    // -- classifications, standings, lists

    // -- end of areas
};

}  // namespace ondara::realtime
