// Texts and build differences of the event windows: the new archive's
// event data (Form18) and the event data with the race table (Form19).
#pragma once

#include <QString>
#include <string>

namespace ondara::handicap {

enum class Build;

struct EventTexts {
    // Shared by both windows.
    QString eventLabel = QStringLiteral("MANIFESTAZIONE");
    QString clubLabel = QStringLiteral("CIRCOLO  ORG.");
    QString heatLabel = QStringLiteral("MANCHE (1/2)");
    QString scoringFrame = QStringLiteral("PUNTEGGIO");
    QString olympic = QStringLiteral(" OLIMPICO");
    QString lowPoint = QStringLiteral(" MINIMO");
    QString highPoint = QStringLiteral(" MASSIMO");
    QString penaltyFrame = QStringLiteral("PENALIZZAZIONI");
    QString ok = QStringLiteral("OK");
    QString exit = QStringLiteral("ESCI");
    QString help = QStringLiteral("&Aiuto");
    QString noEventName = QStringLiteral("MANCA IL NOME MANIFESTAZIONE");
    QString noScoring = QStringLiteral("IMMETTERE IL TIPO PUNTEGGIO");

    // Form18
    QString newCaption = QStringLiteral("CARICAMENTO  DATI  MANIFESTAZIONE      ");
    QString newGroupFrame = QStringLiteral("PUNTEGGIO CLASSIFICHE PER GRUPPI");
    QString newGroupOption1, newGroupOption2;
    QString newPenaltyOption1, newPenaltyOption2;
    std::string newHelpFile;

    // Form19
    QString editCaption = QStringLiteral("VISIONE E MODIFICA DATI MANIFESTAZIONE E REGATE ");
    QString racesRunLabel = QStringLiteral("N. REGATE CORSE");
    QString raceFrame = QStringLiteral("DATI REGATE");
    QString startLabel = QStringLiteral("PARTENZA  hh   mm   ss");
    QString milesLabel = QStringLiteral("MIGLIA");
    QString coefficientLabel = QStringLiteral("COEFF.");
    QString dateLabel = QStringLiteral("    DATA");
    QString editGroupFrame;
    QString editGroupOption1, editGroupOption2;
    QString editPenaltyOption1, editPenaltyOption2;
    std::string editHelpFile;
    QString milesComma;        // ControllaVirgola on Text4(r)
    QString coefficientComma;  // ControllaVirgola on Text5(r)
    QString racesRunError = QStringLiteral("ERRORE N. REGATE");
    QString penaltyWarning = QStringLiteral(
        "Attenzione l' opzione delle Penalizzazioni puo' essere variata solo se l' archivio non contiene "
        "ancora nessuna regata, infatti l' archivio usato con una opzione non puo' essere utilizzato con "
        "l' altra opzione!");
    QString startHourError = QStringLiteral("ERRORE ORA DI PARTENZA: immettere un numero da 0 a 24");
    QString startMinuteError = QStringLiteral("ERRORE MINUTI DI PARTENZA: immettere un numero da 0 a 59");
    QString startSecondError = QStringLiteral("ERRORE SECONDI DI PARTENZA: immettere un numero da 0 a 59");
    QString negativeMiles = QStringLiteral("ERRORE MIGLIA: le miglia non possono essere negative");
    // ondatempo turns a comma at the 4th character of the miles into a point.
    bool repairMilesComma = true;
    // The scoring option shown for a stored value other than 1, 2 and 3
    // (0 after the data reset): 1 " OLIMPICO" in ondatempo, 3 " MASSIMO"
    // in ondadist.
    int otherScoringOption = 1;

    static EventTexts forBuild(Build build);
};

}  // namespace ondara::handicap
