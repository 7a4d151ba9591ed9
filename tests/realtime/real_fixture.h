// Real-time archives for the tests of reale's plain units: a temporary
// archive open as the run's channel 1, and fleets by their orders.
#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/record_file.h"
#include "archive/text.h"
#include "support/real_fixtures.h"

namespace ondara::testing {

inline std::string readRawAt(const std::string& path, int n) {
    RecordFile f;
    std::string raw;
    if (f.openReadOnly(path, RealRecordLength)) f.read(n, raw);
    return raw;
}

inline std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An event header with its organising club too.
inline RealEventHeader makeClubHeader(const std::string& name, int racesRun) {
    RealEventHeader h = makeRealHeader(name, racesRun);
    h.organizingClub = padText("CIRCOLO VELA", 25);
    return h;
}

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

// Boats ITA 1 .. ITA n with the orders given for race r, each with a
// skipper and a club.
inline std::vector<RealBoatRec> boatsWithOrders(int race, const std::vector<std::string>& orders) {
    std::vector<RealBoatRec> boats;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        RealBoatRec b = makeRealBoat("ITA", std::to_string(i + 1), "SCAFO " + std::to_string(i + 1));
        b.skipperName = padText("SKIPPER " + std::to_string(i + 1), 20);
        b.club = padText("CVR", 5);
        b.arrivalOrder[race] = padText(orders[i], 5);
        b.raw = b.encode();
        boats.push_back(b);
    }
    return boats;
}

}  // namespace ondara::testing
