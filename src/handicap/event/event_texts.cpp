/*
 * Supplies the wording and a few switches of the event windows for one of the two builds. forBuild
 * fills a fresh EventTexts in one of two branches and returns it by value, so the windows can read
 * their texts without asking which build they run in. Both branches set the same fields, and a
 * field added to one needs its counterpart in the other.
 */
#include "handicap/event/event_texts.h"

#include "handicap/profile.h"

namespace ondara::handicap {

EventTexts EventTexts::forBuild(Build build) {
    EventTexts t;
    // Used in the second branch only, where miles and coefficient share this message. The first
    // branch has a separate text for each.
    const QString longComma = QStringLiteral(
        "Usa il punto non la virgola! E controlla che il computer sia impostato con i decimali separati dal punto.");
    if (build == Build::TimeOnTime) {
        t.newGroupOption1 = QStringLiteral("Con il punteggio preso nelle class. in generale");
        t.newGroupOption2 = QStringLiteral("Con il punteggio preso nelle class. per gruppi");
        // The leading blank belongs to the caption in this branch. The penalty captions of the
        // other branch have none.
        t.newPenaltyOption1 = QStringLiteral(" A percentuale sul tempo");
        t.newPenaltyOption2 = QStringLiteral(" A numero di posizioni");
        t.newHelpFile = "GUIDA18.TXT";
        t.editGroupFrame = QStringLiteral("PUNTEGGIO CLASSIFICHE PER GRUPPI");
        t.editGroupOption1 = QStringLiteral("Con punti delle class. in generale");
        t.editGroupOption2 = QStringLiteral("Con punti delle class. per gruppi");
        t.editPenaltyOption1 = QStringLiteral(" A percentuale del tempo");
        t.editPenaltyOption2 = QStringLiteral(" A numero di posizioni");
        t.editHelpFile = "GUIDA19.TXT";
        t.milesComma = QStringLiteral(
            "Usa il punto non la virgola, e controlla che il compiuter sia impostato con il punto per i decimali!");
        t.coefficientComma = QStringLiteral(
            "Usa il punto non la virgola, e controlla che il computer sia impostato con il punto per i decimali!");
        // The switches differ along with the texts: this one is off in the other branch, and
        // otherScoringOption is 1 here against 3 there.
        t.repairMilesComma = true;
        t.otherScoringOption = 1;
    } else {
        // Any build other than TimeOnTime gets these texts, so a third build would end up here
        // unless it is given its own branch.
        t.newGroupOption1 = QStringLiteral("Con punteggi presi nelle class. generali");
        t.newGroupOption2 = QStringLiteral("Con punteggi presi nelle class. per gruppi");
        t.newPenaltyOption1 = QStringLiteral("A percentuale sul tempo");
        t.newPenaltyOption2 = QStringLiteral("A posizioni di classifica");
        t.newHelpFile = "GUIDAD18.TXT";
        t.editGroupFrame = QStringLiteral("PUNTEGGI CLASSIFICHE PER GRUPPI");
        t.editGroupOption1 = QStringLiteral("Con punteggi delle class. in generale");
        t.editGroupOption2 = QStringLiteral("Con punteggi delle class. per gruppi");
        t.editPenaltyOption1 = QStringLiteral("A percentuale sul tempo");
        t.editPenaltyOption2 = QStringLiteral("A posizioni di classifica");
        t.editHelpFile = "GUIDAD19.TXT";
        t.milesComma = longComma;
        t.coefficientComma = longComma;
        t.repairMilesComma = false;
        t.otherScoringOption = 3;
    }
    return t;
}

}  // namespace ondara::handicap
