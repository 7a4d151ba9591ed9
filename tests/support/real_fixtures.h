// Real-time archives (*.RAC) for tests: records and files.
#pragma once

#include <string>
#include <vector>

#include "archive/real_records.h"

namespace ondara::testing {

// A boat with the given key and hull name; race fields blank or zero.
RealBoatRec makeRealBoat(const std::string& nation, const std::string& sail, const std::string& hull = "SCAFO");
// An event header with a name, a class and Olympic scoring.
RealEventHeader makeRealHeader(const std::string& name = "REGATA DI PROVA", int racesRun = 0);

// Writes a real-time archive at path (an existing file is emptied in
// place, so a program that holds it open reads the new contents): header, boats from record 2, then
// the end marker ("ZZZ" "FINE  ", a copy of the last boat) unless
// withMarker is false.
void writeRealArchive(const std::string& path, const RealEventHeader& header, const std::vector<RealBoatRec>& boats,
                      bool withMarker = true);

// Writes a real-time archive record by record from a layout: "H" header,
// "B" boat ITA n (n = its record number), "D" deleted, "E" end marker
// ("ZZZ" "FINE  "), "F" a "FINE  " under nation "ITA", "S" a stale boat.
void writeRealLayout(const std::string& path, const std::string& layout);

RealBoatRec readRealBoatAt(const std::string& path, int n);
RealEventHeader readRealHeaderAt(const std::string& path);

}  // namespace ondara::testing
