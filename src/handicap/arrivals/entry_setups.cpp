#include "handicap/arrivals/entry_setups.h"

#include "handicap/handicap_app.h"

namespace ondara::handicap {

ui::EntryChooserSetup form21Setup(HandicapApp& app) {
    const ArrivalTexts& t = app.profile().arrivals;
    ui::EntryChooserSetup setup;
    setup.firstEntryPreselected = t.firstEntryPreselected;
    setup.helpFile = t.helpForm21;
    setup.newRaceWindow = QStringLiteral("Form9");
    setup.setMode = [&app](bool later) { app.state().EntryMode = later ? 1 : 0; };
    return setup;
}

ui::RaceNumberSetup form22Setup(HandicapApp& app) {
    ui::RaceNumberSetup setup;
    setup.maxRace = MaxRaces;
    setup.question = QStringLiteral("DI QUALE REGATA VUOI AGGIUNGERE                       GLI ARRIVI?");
    setup.boxLabel = QStringLiteral("REGATA N.");
    // The races run as they stand on disk now; an archive that lost its
    // record 1 meanwhile has none.
    setup.racesRun = [&app] {
        HandicapState& s = app.state();
        return app.readHeader(s.HeaderBuffer) ? int{s.HeaderBuffer.racesRun} : 0;
    };
    setup.accepted = [&app](int race) {
        // An arrivals window already open keeps its own race.
        if (app.windows().find(QStringLiteral("Form8"))) return;
        app.state().RaceNo = race;
        app.state().EntryMode = 1;
    };
    return setup;
}

}  // namespace ondara::handicap
