/*
 * Assembles the texts of the two boat view windows in layers. What both windows share goes in
 * first; the time-on-distance build then replaces single entries, more of them for form5 than for
 * form25. The other build adds only its rating texts and help file. BoatViewTexts::window later
 * hands out form5 or form25 according to the penalty mode.
 */
#include "handicap/boats/boat_view_texts.h"

#include "handicap/profile.h"

namespace ondara::handicap {

BoatViewTexts BoatViewTexts::forBuild(Build build) {
    // Built here, not as file statics: the profiles may be made while
    // other files are still being initialised.
    const QString kPoint = QStringLiteral("Usa il punto non la virgola!");
    const QString kPointLong = QStringLiteral(
        "Usa il punto non la virgola! E controlla che il computer sia impostato con i decimali separati dal punto.");
    BoatViewTexts t;
    // Both names are references into t, so what is set through them is part of the returned value.
    BoatViewWindowTexts& f5 = t.form5;
    BoatViewWindowTexts& f25 = t.form25;
    f5.help = QStringLiteral("&Aiuto");
    f25.help = QStringLiteral("Aiuto");
    // Must run before the build branch, which replaces some of these values; run later, it would
    // undo that build's wording. The list holds pointers, so the windows themselves are filled and
    // not copies.
    for (BoatViewWindowTexts* w : {&f5, &f25}) {
        w->noBoatFound = QStringLiteral("CERCA PRIMA UN NUMERO VELICO ESISTENTE");
        w->keyQuestion = QStringLiteral("SEI SICURO DI VOLER MODIFICARE IL NUM. VELICO?");
        w->dayLabel = QStringLiteral("GIOR- NO");
        w->groupPointsLabel = QStringLiteral("CLASS. IN  GRUPPI");
        w->ratingComma = w->generalComma = w->groupComma = kPoint;
    }
    // Set for form5 alone; form25 keeps the empty string.
    f5.captionOnChange = QStringLiteral("VISIONE E MODIFICA DATI       ");
    if (build == Build::TimeOnDistance) {
        t.ratingLabel = QStringLiteral("BSF/GPH-ILC");
        t.ratingError = QStringLiteral("ERRORE BSF/GPH-ILC");
        t.helpFile = "GUIDAD5.TXT";
        f5.noBoatFound = QStringLiteral("PRIMA CERCA UN NUMERO VELLICO ESISTENTE");
        f5.keyQuestion = QStringLiteral("SEI SICURO DI VOLER CAMBIARE IL NUM. VELICO?");
        // In 612,5 the comma is the 4th character and becomes a point, giving 612.5. A rating like
        // 1,025 has it in 2nd place, where this rule would not reach it.
        f5.ratingCommaFix = true;
        f5.dayLabel = QStringLiteral("GIOR NO");
        f5.groupPointsLabel = QStringLiteral("CLASS.  IN GRUPPI");
        f5.ratingComma = kPointLong;
        f5.generalComma = kPoint;
        f5.groupComma = QStringLiteral("Usa il punto non la virgola");
        f25.ratingComma = kPointLong;
        f25.generalComma = kPointLong;
        f25.groupComma = kPoint;
    } else {
        t.ratingLabel = QStringLiteral("TCC");
        t.ratingError = QStringLiteral("ERRORE TCC");
        t.helpFile = "GUIDA5.TXT";
    }
    return t;
}

}  // namespace ondara::handicap
