// Record layouts of the previous archive level (10 races), read only by the
// archive updater: handicap records of length 450, real-time records of
// length 200. Same conventions as records.h: explicit offsets,
// little-endian, the raw bytes kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ondara {

constexpr int MaxRaces52 = 10;
constexpr int RecordLength52 = 450;
constexpr int RealRecordLength52 = 200;

// Indexed by race number 1..10; element 0 is unused.
template <class T>
using RaceArray52 = std::array<T, MaxRaces52 + 1>;

struct EventHeader52 {
    std::string eventName;       // text 30
    std::string organizingClub;  // text 25
    std::int16_t heatNumber = 0;
    std::int16_t scoringSystem = 0;
    std::int16_t racesRun = 0;
    RaceArray52<std::int16_t> startHour{}, startMinute{}, startSecond{};
    RaceArray52<double> raceMiles{};
    RaceArray52<std::string> raceCoefficient;  // text 4
    RaceArray52<std::string> raceDate;         // text 8
    std::int16_t groupPointsSource = 0;
    std::string penaltyMode;  // text 1

    std::string raw = std::string(RecordLength52, '\0');

    EventHeader52();
    static EventHeader52 decode(const std::string& raw);
    std::string encode() const;
};

// One layout for *.CHS and *.CHD sources: names 17, rating 5.
struct BoatRec52 {
    std::string nation;       // text 3
    std::string sailNumber;   // text 6
    std::string yachtName;    // text 17
    std::string boatType;     // text 10
    std::string skipperName;  // text 17
    std::int16_t group = 0;
    std::string club;       // text 5
    std::string rating;     // text 5
    std::string spareText;  // text 5
    RaceArray52<std::int16_t> finishHour{}, finishMinute{}, finishSecond{}, finishDay{};
    RaceArray52<std::string> raceNote;  // text 3
    RaceArray52<double> generalPoints{};
    double generalTotal = 0;
    RaceArray52<double> groupPoints{};
    double groupTotal = 0;
    RaceArray52<std::int16_t> place{}, penaltyPercent{};

    std::string raw = std::string(RecordLength52, '\0');

    BoatRec52();
    static BoatRec52 decode(const std::string& raw);
    std::string encode() const;
};

struct RealEventHeader52 {
    std::string eventName;       // text 30
    std::string className;       // text 10
    std::string organizingClub;  // text 25
    std::int16_t heatNumber = 0;
    std::int16_t scoringSystem = 0;
    std::int16_t racesRun = 0;
    RaceArray52<std::string> raceDate;  // text 8

    std::string raw = std::string(RealRecordLength52, '\0');

    RealEventHeader52();
    static RealEventHeader52 decode(const std::string& raw);
    std::string encode() const;
};

struct RealBoatRec52 {
    std::string nation;       // text 3
    std::string sailNumber;   // text 6
    std::string hullName;     // text 18
    std::string skipperName;  // text 20
    std::string club;         // text 5
    RaceArray52<std::string> arrivalOrder;  // text 5
    RaceArray52<double> points{};
    double totalPoints = 0;
    RaceArray52<std::string> penaltyFlag;  // text 1

    std::string raw = std::string(RealRecordLength52, '\0');

    RealBoatRec52();
    static RealBoatRec52 decode(const std::string& raw);
    std::string encode() const;
};

}  // namespace ondara
