// The program-wide state of a handicap scorer run. One object, owned by
// the application object; windows pass their modes through it.
#pragma once

#include <functional>
#include <string>

#include "archive/record_file.h"
#include "archive/records.h"
#include "platform/platform.h"
#include "ui_common/first_key.h"
#include "ui_common/scorer_app.h"

namespace ondara::handicap {

// InstallFolder, DataFolder, ArchiveName, the archive (channel 1), RecPos,
// HelpFile, PrintFont, AddMode, SailKeys, KeyCount, FirstKey and the
// dialogs' state are the scorers' common ones (ui::ScorerState).
struct HandicapState : ui::ScorerState {
    explicit HandicapState(BoatCut cut) : BoatBuffer(cut), BoatBuffer2(cut) {}

    EventHeader HeaderBuffer;
    BoatRec BoatBuffer;
    BoatRec BoatBuffer2;

    int RankingMode = 0;  // 1/2 printed general/groups, 11/12 web files
    int SeriesMode = 0;
    int RankingRace = 0;
    int RaceNo = 0;
    int EntryMode = 0;

    // -- archive menu, sorts, help viewer

    // -- boat entry and deletion

    // -- event header and race table

    // -- race data and arrival entry
    // The list of times: lines 1..ArrivalCount in order of arrival, the
    // EndKey in ArrivalKeys after the last line.
    std::array<std::string, MaxRecordNo + 1> ArrivalKeys;
    std::array<std::int16_t, MaxRecordNo + 1> ArrivalRecNos{};
    std::array<double, MaxRecordNo + 1> ArrivalTimes{};
    int ArrivalCount = 0;

    // -- race classification and race chooser
    // FileWebSeguente: a report written as a web file calls it once its file
    // is written and closed ("my step is done"); the web export chain then
    // goes on. The application installs the chain here.
    std::function<void()> FileWebSeguente;

    // -- series standings and final of two heats
    int Discards = 0;       // the last accepted number of discards
    std::string Heat1File;  // paths of the two heat archives, empty: not chosen
    std::string Heat2File;

    // -- web export chain
    // 1: the file is still to be made in this chain; 0: not wanted, done, or
    // no chain running (every end of a chain clears them all).
    int WebList = 0;          // "webel.txt"
    int WebRace = 0;          // "webcl" + race + ".txt"
    int WebRaceGroups = 0;    // "webclc" + race + ".txt"
    int WebSeries = 0;        // "webpt.txt"
    int WebSeriesGroups = 0;  // "webpct.txt"
    int WebTwoHeats = 0;      // "web2m.txt" / "web2mc.txt"; cleared by the final's exit

    // -- end of areas
};

}  // namespace ondara::handicap
