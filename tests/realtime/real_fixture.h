// Real-time archives for the tests of reale's plain units.
#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/record_file.h"
#include "archive/text.h"

namespace ondara::testing {

inline RealBoatRec makeRealBoat(const std::string& nation, const std::string& sail, const std::string& hull = "SCAFO") {
    RealBoatRec b;
    b.nation = padText(nation, 3);
    b.sailNumber = padText(sail, 6);
    b.hullName = padText(hull, 18);
    b.skipperName = padText("SKIPPER " + sail, 20);
    b.club = padText("CVR", 5);
    b.raw = b.encode();
    return b;
}

inline RealEventHeader makeRealHeader(const std::string& name = "REGATA DI PROVA", int racesRun = 0) {
    RealEventHeader h;
    h.eventName = padText(name, 30);
    h.className = padText("J24", 10);
    h.organizingClub = padText("CIRCOLO VELA", 25);
    h.scoringSystem = 1;
    h.racesRun = static_cast<std::int16_t>(racesRun);
    h.raw = h.encode();
    return h;
}

// Header, boats from record 2, then the end marker (a copy of the last
// boat under "ZZZ" "FINE  ") unless withMarker is false.
inline void writeRealArchive(const std::string& path, const RealEventHeader& header,
                             const std::vector<RealBoatRec>& boats, bool withMarker = true) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header.encode();
    for (const RealBoatRec& b : boats) out << b.encode();
    if (withMarker) {
        RealBoatRec m = boats.empty() ? RealBoatRec() : boats.back();
        m.nation = RealEndMarkerNation;
        m.sailNumber = RealEndMarkerSail;
        out << m.encode();
    }
}

inline std::string readRawAt(const std::string& path, int n) {
    RecordFile f;
    std::string raw;
    if (f.openReadOnly(path, RealRecordLength)) f.read(n, raw);
    return raw;
}
inline RealBoatRec readRealBoatAt(const std::string& path, int n) { return RealBoatRec::decode(readRawAt(path, n)); }
inline RealEventHeader readRealHeaderAt(const std::string& path) { return RealEventHeader::decode(readRawAt(path, 1)); }

inline std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A temporary folder with one archive, open as the run's channel 1.
struct RealArchiveFixture {
    QTemporaryDir dir;
    std::string path = dir.filePath("DERIVE.RAC").toStdString();
    RecordFile file;

    void write(const RealEventHeader& h, const std::vector<RealBoatRec>& boats, bool withMarker = true) {
        writeRealArchive(path, h, boats, withMarker);
        open();
    }
    void open() {
        file.close();
        ASSERT_TRUE(file.open(path, RealRecordLength));
    }
    RealBoatRec boat(int n) const { return readRealBoatAt(path, n); }
    RealEventHeader header() const { return readRealHeaderAt(path); }
    std::string bytes() const { return bytesOf(path); }
};

// Boats ITA 1 .. ITA n with the orders given for race r.
inline std::vector<RealBoatRec> boatsWithOrders(int race, const std::vector<std::string>& orders) {
    std::vector<RealBoatRec> boats;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        RealBoatRec b = makeRealBoat("ITA", std::to_string(i + 1), "SCAFO " + std::to_string(i + 1));
        b.arrivalOrder[race] = padText(orders[i], 5);
        b.raw = b.encode();
        boats.push_back(b);
    }
    return boats;
}

}  // namespace ondara::testing
