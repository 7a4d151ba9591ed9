// Small archives and typing helpers shared by the boat entry and deletion
// tests.
#pragma once

#include <QCoreApplication>
#include <QPushButton>

#include "archive/text.h"
#include "support/harness.h"

namespace boat_fixtures {

using namespace ondara;
using namespace ondara::testing;

inline const handicap::Profile& profileOf(BoatCut cut) {
    return cut == BoatCut::Cut6 ? handicap::Profile::timeOnTime() : handicap::Profile::timeOnDistance();
}

// Queued calls (a window closing itself once shown) and deletions.
inline void runPending() {
    QCoreApplication::sendPostedEvents();
    HandicapProgram::settle();
}

// Race data in every per-race field, junk in spareText and behind the last
// field: what a new record must not inherit.
inline BoatRec withRaceData(BoatRec b, BoatCut cut = BoatCut::Cut6) {
    for (int r = 1; r <= MaxRaces; ++r) {
        b.finishHour[r] = 11;
        b.finishMinute[r] = 22;
        b.finishSecond[r] = 33;
        b.finishDay[r] = 1;
        b.raceNote[r] = "DNF";
        b.generalPoints[r] = 4.5;
        b.groupPoints[r] = 2.5;
        b.place[r] = 7;
        b.penaltyPercent[r] = 20;
    }
    b.generalTotal = 40;
    b.groupTotal = 30;
    b.spareText = "XXXXXX";
    std::string raw = b.encode(cut);
    for (int i = 458; i < RecordLength; ++i) raw[i] = '\x5A';
    return BoatRec::decode(raw, cut);
}

// Boats ITA 1..5 in records 2 to 6, record 4 deleted, the EndMarker in
// record 7 (a copy of record 6, race data included).
inline std::vector<BoatRec> fiveWithDeleted(BoatCut cut = BoatCut::Cut6) {
    std::vector<BoatRec> boats;
    for (int i = 1; i <= 5; ++i)
        boats.push_back(makeBoat("ITA", std::to_string(i), "YACHT " + std::to_string(i),
                                 cut == BoatCut::Cut6 ? "1.000" : "600", cut));
    boats[2].sailNumber = DeletedMarkerSail;
    boats[4] = withRaceData(boats[4], cut);
    return boats;
}

inline void openCreate(HandicapProgram& prog) {
    prog.state().AddMode = 0;
    prog.app().showWindow(QStringLiteral("Form3"));
    runPending();
}

inline void openAdd(HandicapProgram& prog) {
    prog.state().AddMode = 1;
    prog.app().showWindow(QStringLiteral("Form3"));
    runPending();
}

struct Boat {
    QString nation = QStringLiteral("ITA");
    QString sail;
    QString yacht;
    QString rating;
    QString type;
    QString skipper;
    QString club;
    QString group;
};

// Types the boxes (emptied first) as key presses; empty fields stay empty.
inline void fill(HandicapProgram& prog, const Boat& b) {
    const std::pair<const char*, const QString*> boxes[] = {
        {"TXTNAZIONE", &b.nation}, {"TXTNVELICO", &b.sail},    {"TXTYACHT", &b.yacht},     {"TXTIPO", &b.type},
        {"TXTSKIPPER", &b.skipper}, {"TXTCF", &b.rating},       {"TXTCIRCOLO", &b.club},    {"TXTGRUPPO", &b.group}};
    for (const auto& [name, text] : boxes) {
        prog.setText(QStringLiteral("Form3"), QString::fromLatin1(name), QString());
        if (!text->isEmpty()) prog.type(QStringLiteral("Form3"), QString::fromLatin1(name), *text);
    }
}

// Presses the OK of the mode the window is in.
inline void pressOk(HandicapProgram& prog) {
    auto* ok31 = prog.control<QPushButton>(QStringLiteral("Form3"), QStringLiteral("OK31"));
    ASSERT_NE(ok31, nullptr);
    prog.click(QStringLiteral("Form3"), ok31->isVisibleTo(ok31->window()) ? QStringLiteral("OK31")
                                                                            : QStringLiteral("OK33"));
}

inline void enter(HandicapProgram& prog, const Boat& b) {
    fill(prog, b);
    pressOk(prog);
}

inline Boat boat(const char* sail, const char* yacht = "ALFA", const char* rating = "1.05") {
    Boat b;
    b.sail = QString::fromLatin1(sail);
    b.yacht = QString::fromLatin1(yacht);
    b.rating = QString::fromLatin1(rating);
    return b;
}

// Every race field zero or blank.
inline void expectNoRaceData(const BoatRec& b) {
    for (int r = 1; r <= MaxRaces; ++r) {
        EXPECT_EQ(b.finishHour[r], 0) << r;
        EXPECT_EQ(b.finishMinute[r], 0) << r;
        EXPECT_EQ(b.finishSecond[r], 0) << r;
        EXPECT_EQ(b.finishDay[r], 0) << r;
        EXPECT_EQ(b.raceNote[r], "   ") << r;
        EXPECT_EQ(b.generalPoints[r], 0) << r;
        EXPECT_EQ(b.groupPoints[r], 0) << r;
        EXPECT_EQ(b.place[r], 0) << r;
        EXPECT_EQ(b.penaltyPercent[r], 0) << r;
    }
    EXPECT_EQ(b.generalTotal, 0);
    EXPECT_EQ(b.groupTotal, 0);
}

// Blank spareText and zeros behind the last field.
inline void expectCleanBytes(const std::string& raw, BoatCut cut) {
    const BoatLayout& L = boatLayout(cut);
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(RecordLength));
    EXPECT_EQ(raw.substr(L.spareText, L.spareWidth), std::string(L.spareWidth, ' '));
    EXPECT_EQ(raw.substr(458), std::string(RecordLength - 458, '\0'));
}

}  // namespace boat_fixtures
