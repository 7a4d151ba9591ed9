/*
 * Builds the two fixed profiles, one per build, and hands each out by const reference. Each lives
 * in a function-local static that a lambda fills on the first call, so later calls return the same
 * object and nobody can change it through the reference. The lambda sets the build first, then the
 * file names and main menu texts, and last calls fillAreas(), which picks the texts of the other
 * windows by the build already stored in the profile.
 */
#include "handicap/profile.h"

namespace ondara::handicap {

namespace {
// Each area fills its texts for p.build.
void fillAreas(Profile& p) {
    (void)p;
    // -- archive menu, sorts, help viewer
    p.archiveMenu = ArchiveMenuTexts::forBuild(p.build);

    // -- boat entry and deletion
    p.boatEntry = BoatEntryTexts::forBuild(p.build);

    // -- event header and race table
    p.events = EventTexts::forBuild(p.build);

    // -- race data and arrival entry
    p.arrivals = ArrivalTexts::forBuild(p.build);

    // -- race classification and race chooser
    p.raceRanking = RaceRankingProfile::forBuild(p.build);

    // -- series standings and final of two heats
    p.series = SeriesTexts::forBuild(p.build);

    // -- participant lists and arrival sheet
    p.lists = ListTexts::forBuild(p.build);

    // -- boat view
    p.boatView = BoatViewTexts::forBuild(p.build);

    // -- web export chain
    p.web = WebTexts::forBuild(p.build);

    // -- end of areas
}
}  // namespace

// The p inside the lambda is a separate object that hides the static one; the static is
// initialised from its return value, once, even when several threads call first. Members not
// assigned here, such as copyTitle, fontDialogTitle and mainMenu.newTitle, keep the defaults of
// the header.
const Profile& Profile::timeOnTime() {
    static const Profile p = [] {
        Profile p;
        // Has to stand before fillAreas(), which passes this value to the forBuild() of each area.
        p.build = Build::TimeOnTime;
        p.cut = BoatCut::Cut6;
        p.programName = QStringLiteral("ondatempo");
        p.dataFolderName = "ondatempo";
        p.defaultArchive = "BARCHE2.CHS";
        p.extension = QStringLiteral("CHS");
        // Description and pattern are parted by bars, which is not the filter form that Qt's own
        // file dialogs take.
        p.archiveFilter = QStringLiteral("Tutti i file(*.CHS)|*.CHS|");
        p.newProposal = QStringLiteral("*.CHS");
        p.copyProposal = QStringLiteral("COPIA.CHS");
        p.helpMain = "GUIDA1.TXT";
        p.helpInfo = "INFO.TXT";
        p.helpGeneral = "GUIDA.TXT";
        // The names above are stored without blanks: "INFO.TXT" has 8 characters and would need 4
        // more to fill 12.
        p.helpFilePadded = true;
        MainMenuTexts& m = p.mainMenu;
        m.caption = QStringLiteral("Ondara  IRC  TIME/TIME");
        // The archive name is a literal of its own here, so a change of defaultArchive has to be
        // repeated in it.
        m.label13Start = QStringLiteral("          (BARCHE2.CHS)");
        // The position ties a text to its label: entry 0 is Label1, entry 8 is Label9 and entry 9,
        // "ESCI", is Label14. Leaving one out would shift all that follow.
        m.labels = {QStringLiteral(" GESTIONE  ARCHIVIO "),
                    QStringLiteral(" ELENCO PARTECIPANTI"),
                    QStringLiteral(" IMMISSIONE TEMPI D' ARRIVO"),
                    QStringLiteral("STAMPA CLASSIFICA GENERALE"),
                    QStringLiteral("STAMPA CLASSIFICA PER GRUPPI"),
                    QStringLiteral("STAMPA CLASS.  PIU' REGATE  A  PUNTI"),
                    QStringLiteral("STAMPA CLASS.  PIU' REGATE  A  PUNTI    PER GRUPPI"),
                    QStringLiteral(" PENALIZZAZIONE - RIPARAZIONE"),
                    QStringLiteral("STAMPA CLASSIFICA   1^  E  2^  MANCHE "),
                    QStringLiteral("  ESCI")};
        m.webpag = QStringLiteral("C&rea file per Internet");
        m.openTitle = QStringLiteral("APRI ARCHIVIO ESISTENTE");
        fillAreas(p);
        return p;
    }();
    return p;
}

// Built the same way as timeOnTime(), but here the build must be assigned, since the member's
// default is TimeOnTime and fillAreas() would otherwise fetch the other build's texts.
const Profile& Profile::timeOnDistance() {
    static const Profile p = [] {
        Profile p;
        p.build = Build::TimeOnDistance;
        p.cut = BoatCut::Cut5;
        p.programName = QStringLiteral("ondadist");
        p.dataFolderName = "ondadist";
        p.defaultArchive = "BARCHE2.CHD";
        p.extension = QStringLiteral("CHD");
        p.archiveFilter = QStringLiteral("Tutti i file(*.CHD)|*.CHD|");
        p.newProposal = QStringLiteral("*.CHD");
        p.copyProposal = QStringLiteral("COPIA.CHD");
        p.helpMain = "GUIDAD1.TXT";
        p.helpInfo = "INFO.TXT";
        p.helpGeneral = "guidad.TXT";
        p.helpFilePadded = false;
        MainMenuTexts& m = p.mainMenu;
        m.caption = QStringLiteral("Ondara       TIME/DISTANCE");
        m.label13Start = QStringLiteral("              (BARCHE2.CHD)        ");
        // Same order and count as in timeOnTime(); the leading and inner blanks differ between the
        // two lists.
        m.labels = {QStringLiteral("  GESTIONE  ARCHIVIO "),
                    QStringLiteral("  ELENCO PARTECIPANTI"),
                    QStringLiteral("  IMMISSIONE TEMPI D' ARRIVO"),
                    QStringLiteral("  STAMPA CLASSIFICA GENERALE"),
                    QStringLiteral("  STAMPA CLASSIFICA PER GRUPPI"),
                    QStringLiteral("  STAMPA CLASS.  PIU' REGATE  A  PUNTI"),
                    QStringLiteral("  STAMPA CLASS.  PIU' REGATE  A     PUNTI PER GRUPPI"),
                    QStringLiteral("  PENALIZZAZIONI - RIPARAZIONI"),
                    QStringLiteral("  STAMPA CLASSIFICA   1^  E  2^  MANCHE "),
                    QStringLiteral("  ESCI")};
        m.webpag = QStringLiteral("Crea &file per Internet");
        // ondadist keeps the dialog's own title, which starts as this.
        m.openTitle = QStringLiteral("APRI   ARCHIVIO");
        m.openKeepsDialogTitle = true;
        fillAreas(p);
        return p;
    }();
    return p;
}

}  // namespace ondara::handicap
