// Everything that differs between the time-on-time build (ondatempo) and
// the time-on-distance build (ondadist): texts, captions, messages, field
// widths and record cut, data folder, archive extension, help-file names.
// Windows read their build-specific texts from here, never from a test of
// the build.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "archive/records.h"
#include "handicap/boats/archive_menu_texts.h"
#include "handicap/arrivals/arrival_texts.h"
#include "handicap/boats/boat_entry_texts.h"
#include "handicap/event/event_texts.h"
#include "handicap/lists/list_texts.h"
#include "handicap/boats/boat_view_texts.h"
#include "handicap/ranking/race_ranking_profile.h"
#include "handicap/series/series_texts.h"
#include "handicap/web/web_texts.h"

namespace ondara::handicap {

enum class Build { TimeOnTime, TimeOnDistance };

struct MainMenuTexts {
    QString caption;        // window caption
    QString label13Start;   // archive line at start
    QString frameTitle = QStringLiteral("MENU  PRINCIPALE");
    // Label1..Label9 and Label14, in that order.
    QStringList labels;
    QString webpag;         // File entry "C&rea file per Internet"
    QString openTitle;      // CMD1 as open dialog (its first title in ondadist)
    bool openKeepsDialogTitle = false;  // ondadist: File > open keeps CMD1's current title
    QString newTitle = QStringLiteral("APRI ARCHIVIO NUOVO");
};

struct Profile {
    Build build = Build::TimeOnTime;
    BoatCut cut = BoatCut::Cut6;
    QString programName;          // "ondatempo"
    std::string dataFolderName;   // "ondatempo"
    std::string defaultArchive;   // "BARCHE2.CHS"
    QString extension;            // "CHS"
    QString archiveFilter;        // "Tutti i file(*.CHS)|*.CHS|"
    QString newProposal;          // "*.CHS"
    QString copyProposal;         // "COPIA.CHS"
    QString copyTitle = QStringLiteral("COPIA  ARCHIVIO");
    QString fontDialogTitle = QStringLiteral("CARATTERI STAMPA");

    // Help files of the main window's menus.
    std::string helpMain;     // "&Aiuto": GUIDA1.TXT / GUIDAD1.TXT
    std::string helpInfo;     // "&Informazioni": INFO.TXT
    std::string helpGeneral;  // "&Guida generale": GUIDA.TXT / guidad.TXT
    // HelpFile is 12 characters blank-padded in ondatempo, any length in ondadist.
    bool helpFilePadded = true;

    MainMenuTexts mainMenu;

    // Texts of the other windows, one struct per area (each area's own
    // header), filled for the build by that area's forBuild().
    // -- archive menu, sorts, help viewer
    ArchiveMenuTexts archiveMenu;

    // -- boat entry and deletion
    BoatEntryTexts boatEntry;

    // -- event header and race table
    EventTexts events;

    // -- race data and arrival entry
    ArrivalTexts arrivals;

    // -- race classification and race chooser
    RaceRankingProfile raceRanking;

    // -- series standings and final of two heats
    SeriesTexts series;

    // -- participant lists and arrival sheet
    ListTexts lists;

    // -- boat view
    BoatViewTexts boatView;

    // -- web export chain
    WebTexts web;

    // -- end of areas

    bool isTimeOnDistance() const { return build == Build::TimeOnDistance; }

    static const Profile& timeOnTime();
    static const Profile& timeOnDistance();
};

}  // namespace ondara::handicap
