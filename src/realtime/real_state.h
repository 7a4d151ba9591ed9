// The program-wide state of a reale run. One object, owned by the
// application object; windows pass their modes through it.
#pragma once

#include <functional>
#include <string>

#include "archive/real_records.h"
#include "realtime/arrival_order.h"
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
    // Form21: NewRace 1 and EntryMode 0 for a new race, 0 and 1 for a
    // later entry.
    int NewRace = 1;
    int EntryMode = 0;
    int RaceNo = 0;   // chosen in Form11 or Form22
    int CurRace = 0;  // the arrivals window's race
    std::string RaceDate = std::string(8, ' ');  // typed in Form11
    long long HighestArrival = 0;
    // ArrivalKeys and ArrivalCodes: the entries of the last arrivals window.
    realtime::ArrivalList Arrivals;

    // -- classifications, standings, lists
    int RankingRace = 0;
    // 1 while the web export chain asks Form9 for its file.
    int WebRace = 0;
    // FileWebSeguenteReale: the chain's next report after a web file.
    std::function<void()> FileWebSeguenteReale;

    // -- end of areas
};

}  // namespace ondara::realtime
