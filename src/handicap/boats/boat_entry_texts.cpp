/*
 * Picks the rating limits, typed width, wording and help files of the boat entry and deletion
 * windows for one build, while the refusal messages common to both keep the struct's defaults.
 */
#include "handicap/boats/boat_entry_texts.h"

#include "handicap/profile.h"

namespace ondara::handicap {

BoatEntryTexts BoatEntryTexts::forBuild(Build build) {
    BoatEntryTexts t;
    // The test is for TimeOnDistance, but the archive menu tests for TimeOnTime, so a third Build
    // value would get the time set here and the distance set there.
    if (build == Build::TimeOnDistance) {
        t.ratingLabel = QStringLiteral("BSF/GPH-ILC");
        // Five characters hold a rating such as 612.5; the other branch allows six, enough for
        // 1.0250.
        t.ratingTypedWidth = 5;
        t.ratingMin = 400;
        t.ratingMax = 980;
        t.ratingError = QStringLiteral("ERRORE BSF/GPH-ILC");
        t.commaMessage = QStringLiteral(
            "Usa il punto non la virgola! E controlla che il computer sia impostato con i decimali separati dal "
            "punto.");
        t.help3 = "GUIDAD3.TXT";
        t.help4 = "GUIDAD4.TXT";
        t.form4Exit = QStringLiteral("ANNULLA");
        t.escPressesForm4Exit = false;
    } else {
        t.ratingLabel = QStringLiteral("TCC (TCF)");
        t.ratingTypedWidth = 6;
        t.ratingMin = 0.5;
        t.ratingMax = 1.9;
        t.ratingError = QStringLiteral("ERRORE TCF");
        t.commaMessage = QStringLiteral("Usa il punto non la virgola!");
        t.help3 = "GUIDA3.TXT";
        t.help4 = "GUIDA4.TXT";
        t.form4Exit = QStringLiteral("ESCI");
        t.escPressesForm4Exit = true;
    }
    return t;
}

}  // namespace ondara::handicap
