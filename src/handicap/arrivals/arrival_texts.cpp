/*
 * Returns one filled set of wording, object names, help file names and small switches for the
 * build it is given. TimeOnTime takes the first branch and any other build value the second, and
 * the windows read the result through the profile's arrivals member.
 */
#include "handicap/arrivals/arrival_texts.h"

#include "handicap/profile.h"

namespace ondara::handicap {

ArrivalTexts ArrivalTexts::forBuild(Build build) {
    ArrivalTexts t;
    // Both branches assign every field, so a new field needs a value in each; one left out of a
    // branch silently keeps its struct default there.
    if (build == Build::TimeOnTime) {
        t.firstEntryPreselected = true;
        t.helpForm21 = "GUIDA21.TXT";
        t.helpForm9 = "GUIDA9.TXT";
        t.helpForm8 = "GUIDA8.TXT";
        t.form9Caption = QStringLiteral("DATI  REGATA  ");
        t.racesRunBox = QStringLiteral("TXTREG");
        t.racesRunLabel = QStringLiteral(" REGATE GIA' CORSE  :");
        t.raceNoInitial = QString();
        t.dateLabel = QStringLiteral("DATA  (gg/mm/aa)");
        t.commaMessage = QStringLiteral(
            "Usa il punto non la virgola, e controlla che il compiuter sia impostato con il punto per i decimali!");
        t.milesAtLeastOne = false;
        t.arrivalLabel = QStringLiteral(" ARRIVO (hhmmss)");
        t.cancelResetsNation = false;
        t.firstPageBlankLines = 5;
    } else {
        t.firstEntryPreselected = false;
        t.helpForm21 = "GUIDAD21.TXT";
        t.helpForm9 = "GUIDAD9.TXT";
        t.helpForm8 = "GUIDAD8.TXT";
        t.form9Caption = QStringLiteral("DATI   REGATA  ");
        t.racesRunBox = QStringLiteral("TXTREGATA");
        t.racesRunLabel = QStringLiteral(" REGATE GIA' CORSE :");
        t.raceNoInitial = QStringLiteral(" ");
        t.dateLabel = QStringLiteral(" DATA (gg/mm/aa)");
        t.commaMessage = QStringLiteral(
            "Usa il punto non la virgola! E controlla che il computer sia impostato con i decimali separati dal "
            "punto.");
        t.milesAtLeastOne = true;
        t.arrivalLabel = QStringLiteral("ARRIVO (hhmmss)");
        t.cancelResetsNation = true;
        // Form10 puts a fixed 4 blank lines on later pages, so with this value the first page
        // matches them.
        t.firstPageBlankLines = 4;
    }
    return t;
}

}  // namespace ondara::handicap
