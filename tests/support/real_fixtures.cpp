/*
 * Builds padded boat and header records, writes them to archive files through RecordFile and reads
 * single records back. Both writers empty an existing file before they open it, then store encoded
 * images at record numbers counted from 1. Both readers open the file afresh on each call, so they
 * show what is in the file and not what a program holds in memory.
 */
#include "support/real_fixtures.h"

#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>

#include "archive/record_file.h"
#include "archive/text.h"

namespace ondara::testing {

namespace {
// Emptied in place, so that a program holding the file open sees the new
// contents.
void emptyFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) std::filesystem::resize_file(path, 0, ec);
}
}  // namespace

RealBoatRec makeRealBoat(const std::string& nation, const std::string& sail, const std::string& hull) {
    RealBoatRec b;
    b.nation = padText(nation, 3);
    b.sailNumber = padText(sail, 6);
    b.hullName = padText(hull, 18);
    // Encoded last, so that raw matches the padded fields; a field changed later leaves raw as it
    // was.
    b.raw = b.encode();
    return b;
}

RealEventHeader makeRealHeader(const std::string& name, int racesRun) {
    RealEventHeader h;
    h.eventName = padText(name, 30);
    h.className = padText("J24", 10);
    h.scoringSystem = 1;
    h.racesRun = static_cast<std::int16_t>(racesRun);
    h.raw = h.encode();
    return h;
}

void writeRealArchive(const std::string& path, const RealEventHeader& header, const std::vector<RealBoatRec>& boats,
                      bool withMarker) {
    emptyFile(path);
    RecordFile f;
    ASSERT_TRUE(f.open(path, RealRecordLength));
    ASSERT_TRUE(f.write(1, header.encode()));
    int n = 2;
    // A failed ASSERT leaves this function at once, so no later record is written.
    for (const auto& b : boats) ASSERT_TRUE(f.write(n++, b.encode()));
    if (withMarker) {
        // After the loop n is the next free record: two boats take 2 and 3, the marker 4.
        RealBoatRec m = boats.empty() ? RealBoatRec() : boats.back();
        m.nation = RealEndMarkerNation;
        m.sailNumber = RealEndMarkerSail;
        ASSERT_TRUE(f.write(n, m.encode()));
    }
}

void writeRealLayout(const std::string& path, const std::string& layout) {
    emptyFile(path);
    RecordFile f;
    ASSERT_TRUE(f.open(path, RealRecordLength));
    int n = 1;
    for (char c : layout) {
        std::string raw;
        switch (c) {
            case 'H': raw = makeRealHeader().encode(); break;
            // Sail number and name come from n: "HBB" makes boats 2 and 3.
            case 'B': raw = makeRealBoat("ITA", std::to_string(n), "BOAT " + std::to_string(n)).encode(); break;
            case 'D': raw = makeRealBoat("ITA", "CANC", "DELETED").encode(); break;
            case 'E': raw = makeRealBoat("ZZZ", "FINE", "LAST").encode(); break;
            case 'F': raw = makeRealBoat("ITA", "FINE", "HAND MADE").encode(); break;
            case 'S': raw = makeRealBoat("ITA", "STALE", "STALE").encode(); break;
        }
        // Bytes where no field lies carry a mark that must be kept.
        raw[299] = 'k';
        ASSERT_TRUE(f.write(n++, raw));
    }
}

RealBoatRec readRealBoatAt(const std::string& path, int n) {
    RecordFile f;
    std::string raw;
    // A file or record that cannot be read gives a default record, with no test failure here.
    if (!f.open(path, RealRecordLength) || !f.read(n, raw)) return RealBoatRec();
    return RealBoatRec::decode(raw);
}

RealEventHeader readRealHeaderAt(const std::string& path) {
    RecordFile f;
    std::string raw;
    if (!f.open(path, RealRecordLength) || !f.read(1, raw)) return RealEventHeader();
    return RealEventHeader::decode(raw);
}

}  // namespace ondara::testing
