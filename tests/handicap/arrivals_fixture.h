// Shared steps of the race data and arrival entry tests: an archive of a
// few boats, and the way through the main window to the arrivals window.
#pragma once

#include <QLineEdit>

#include "handicap/arrivals/form8.h"
#include "support/harness.h"

namespace ondara::testing {

inline const handicap::Profile& profileOf(BoatCut cut) {
    return cut == BoatCut::Cut6 ? handicap::Profile::timeOnTime() : handicap::Profile::timeOnDistance();
}
inline std::string archiveName(BoatCut cut) { return cut == BoatCut::Cut6 ? "BARCHE2.CHS" : "BARCHE2.CHD"; }

// An installed program whose default archive holds the given boats.
struct ArrivalsRun {
    ArrivalsRun(const std::vector<BoatRec>& boats, int racesRun = 0, BoatCut cut = BoatCut::Cut6)
        : cut(cut), header(makeHeader("REGATA DI PROVA", racesRun)) {
        path = inst.writeArchive(archiveName(cut), header, boats, cut);
        prog = std::make_unique<HandicapProgram>(inst, profileOf(cut));
        started = prog->start();
    }

    // Main window " IMMISSIONE TEMPI D' ARRIVO", first entry, to Form9.
    void toForm9() {
        prog->click("Form1", "Label3");
        prog->click("Form21", "Option3D1");
        prog->click("Form21", "OK");
    }
    // Race data typed with real keys; empty texts leave a box as it is.
    void typeRaceData(const QString& race, const QString& h, const QString& m, const QString& s,
                      const QString& miles = "10", const QString& coeff = QString(), const QString& date = "01/06/26") {
        prog->setText("Form9", "TXTNREG", QString());
        prog->type("Form9", "TXTNREG", race);
        prog->type("Form9", "TXTHHP", h);
        prog->type("Form9", "TXTMMP", m);
        prog->type("Form9", "TXTSSP", s);
        prog->type("Form9", "TXTDATA", date);
        prog->type("Form9", "TXTMIGLIA", miles);
        if (!coeff.isNull()) {
            prog->setText("Form9", "TXTCOEFF", QString());
            prog->type("Form9", "TXTCOEFF", coeff);
        }
    }
    // A new race up to the open arrivals window.
    void openNewRace(const QString& race, const QString& h = "10", const QString& m = "0", const QString& s = "0") {
        toForm9();
        typeRaceData(race, h, m, s);
        prog->click("Form9", "OK91");
    }
    // A later entry of a race already run.
    void openLaterEntry(const QString& race) {
        prog->click("Form1", "Label3");
        prog->click("Form21", "Option3D2");
        prog->click("Form21", "OK");
        prog->type("Form22", "NRACE", race);
        prog->click("Form22", "OK");
    }
    // One arrival typed into Form8 and confirmed with OK.
    void enter(const QString& nation, const QString& sail, const QString& h, const QString& m, const QString& s,
               const QString& day = QString(), const QString& option = QString()) {
        prog->setText("Form8", "TXTITA", QString());
        prog->type("Form8", "TXTITA", nation);
        prog->type("Form8", "TXTNUMVEL", sail);
        prog->type("Form8", "TXTORA", h);
        prog->type("Form8", "TXTMINUTI", m);
        prog->type("Form8", "TXTSECONDI", s);
        if (!day.isEmpty()) prog->type("Form8", "TXTGIORNO", day);
        if (!option.isEmpty()) prog->click("Form8", option);
        prog->click("Form8", "OK81");
    }
    handicap::Form8* form8() const { return prog->app().windows().find<handicap::Form8>("Form8"); }
    BoatRec boat(int n) const { return readBoatAt(path, n, cut); }
    EventHeader head() const { return readHeaderAt(path); }

    BoatCut cut;
    EventHeader header;
    TempInstall inst;
    std::string path;
    std::unique_ptr<HandicapProgram> prog;
    bool started = false;
};

inline std::vector<BoatRec> boatsOf(const std::vector<std::pair<std::string, std::string>>& keys,
                                    BoatCut cut = BoatCut::Cut6) {
    std::vector<BoatRec> out;
    int i = 0;
    for (const auto& [nation, sail] : keys)
        out.push_back(makeBoat(nation, sail, "YACHT " + std::to_string(++i), cut == BoatCut::Cut6 ? "1.000" : "600",
                               cut));
    return out;
}

}  // namespace ondara::testing
