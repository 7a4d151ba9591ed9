// What the tests of reale's reports share: an archive in a temporary
// folder open as channel 1, the web files written there, and the golden
// files beside these tests.
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/record_file.h"
#include "archive/text.h"
#include "support/real_fixtures.h"
#include "support/report_checks.h"
#include "support/scripted_platform.h"

namespace ondara::testing {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string goldenFile(const std::string& name) {
    return fileText((std::filesystem::path(__FILE__).parent_path() / "golden" / name).string());
}

// A boat with its stored points and orders of arrival, race by race.
inline RealBoatRec pointsBoat(const std::string& nation, const std::string& sail, const std::string& hull,
                              const std::vector<double>& points, const std::vector<std::string>& orders = {}) {
    RealBoatRec b = makeRealBoat(nation, sail, hull);
    for (std::size_t k = 0; k < points.size(); ++k) b.points[k + 1] = points[k];
    for (std::size_t k = 0; k < orders.size(); ++k) b.arrivalOrder[k + 1] = padText(orders[k], 5);
    b.raw = b.encode();
    return b;
}

struct RealReportFixture {
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString();
    std::string path = folder + "/DERIVE.RAC";
    ScriptedPlatform platform;
    RecordFile archive;

    RealReportFixture() { platform.printerDevice.width = 4000; }

    void write(const RealEventHeader& h, const std::vector<RealBoatRec>& boats, bool withMarker = true) {
        archive.close();
        writeRealArchive(path, h, boats, withMarker);
        ASSERT_TRUE(archive.open(path, RealRecordLength));
    }
    std::string webFile(const std::string& name) const { return folder + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(webFile(name)); }
    std::vector<PrintJob>& jobs() { return platform.printerDevice.jobs; }
};

// The texts of one printed page, line by line, without empty lines.
inline std::vector<std::string> pageTexts(const PrintedPage& page) {
    std::vector<std::string> out;
    for (const PaperLine& l : paperLines(page)) out.push_back(l.text);
    return out;
}

}  // namespace ondara::testing
