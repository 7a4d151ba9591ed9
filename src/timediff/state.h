// The program-wide state of a calculator run: one object, owned by the
// application object.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "archive/record_file.h"
#include "archive/records.h"
#include "platform/platform.h"

namespace ondara::timediff {

struct TimeDiffState {
    explicit TimeDiffState(BoatCut cut) : BoatBuffer(cut) {}

    QString ArchiveName;  // upper case, for what is shown; empty: no archive
    RecordFile archive;   // channel 1, read-only, opened by the path as chosen
    EventHeader HeaderBuffer;
    BoatRec BoatBuffer;

    // The first hypothesis of the last accepted CALCOLA.
    std::int64_t FirstHours = 0, FirstMinutes = 0;
    float FirstMiles = 0;

    int OneBoat = 0;      // 1: the boat of Form2, 0: every boat
    std::string SailKey;  // 9 characters

    // Slots 1.. hold the live boats of the last calculation, then the
    // table end key; later slots keep what an earlier one left.
    std::array<std::string, MaxRecordNo + 1> BoatKeys, BoatNames, BoatRatings;

    std::string HelpFile;
    platform::FontChoice PrintFont{QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
};

}  // namespace ondara::timediff
