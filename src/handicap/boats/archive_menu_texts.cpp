/*
 * Builds the texts and colours of the archive menu for one of two builds. forBuild starts from the
 * struct's defaults, and one branch then fills the members that have none: the labels, the hover
 * colour, two empty-archive messages, the banners and the help file. Each label ties an Entry,
 * which says what a click does, to an object name that differs by build. Form2 walks the labels in
 * vector order and picks the handler from the Entry.
 */
#include "handicap/boats/archive_menu_texts.h"

#include "handicap/profile.h"

namespace ondara::handicap {

ArchiveMenuTexts ArchiveMenuTexts::forBuild(Build build) {
    using E = Entry;
    ArchiveMenuTexts t;
    // Every value other than TimeOnTime takes the second set, so a new Build value would show the
    // BSF/GPH wording until it had a branch of its own.
    if (build == Build::TimeOnTime) {
        // An object name has no fixed role: Label14 is the key sort here and the rating sort in
        // the other branch, and Label17 is the rating sort here but the exit there. Code that
        // needs the role must go by Entry.
        t.labels = {
            {E::Create, QStringLiteral("Label4"), QStringLiteral("  CREA  ARCHIVIO ")},
            {E::AddBoats, QStringLiteral("Label6"), QStringLiteral("  AGGIUNGI  BARCHE")},
            {E::DeleteBoats, QStringLiteral("Label7"), QStringLiteral("  CANCELLA  BARCHE")},
            {E::SortByKey, QStringLiteral("Label14"), QStringLiteral("  SELEZIONA  ARCHIVIO  PER  N. VELICO")},
            {E::SortByRating, QStringLiteral("Label17"), QStringLiteral("  SELEZIONA  ARCHIVIO  PER  TCC")},
            {E::ViewBoats, QStringLiteral("Label8"), QStringLiteral(" VISIONE E  MODIFICA  DATI BARCHE")},
            {E::EventData, QStringLiteral("Label13"),
             QStringLiteral(" VISIONE E MODIFICA DATI                    MANIFESTAZIONE  E  REGATE")},
            {E::Reset, QStringLiteral("Label15"), QStringLiteral(" AZZERA  DATI  REGATE  E  MANIFESTAZ.")},
            {E::Exit, QStringLiteral("Label18"), QStringLiteral("  ESCI")},
        };
        t.hoverOn = QColor(0xC0, 0xFF, 0xC0);  // &H00C0FFC0
        t.emptySortByRating = QStringLiteral("ARCHIVIO BARCHE VUOTO");
        t.emptyReset = QStringLiteral("L' ARCHIVIO BARCHE E' VUOTO");
        t.sortBanner = QStringLiteral("SELEZIONE  IN  CORSO  ATTENDERE.....");
        t.helpFile = "GUIDA2.TXT";
        t.helpPrintBanner = QStringLiteral("STAMPA IN CORSO.....");
    } else {
        // The position in this vector is the row in the window. An entry left out here would
        // vanish from the menu without an error, since Form2 only adds what it finds.
        t.labels = {
            {E::Create, QStringLiteral("Label4"), QStringLiteral("  CREA  ARCHIVIO ")},
            {E::AddBoats, QStringLiteral("Label6"), QStringLiteral("  AGGIUNGI  BARCHE")},
            {E::DeleteBoats, QStringLiteral("Label7"), QStringLiteral("  CANCELLA  BARCHE")},
            {E::SortByKey, QStringLiteral("Label16"), QStringLiteral("  SELEZIONA  ARCHIVIO  PER N. VELICO")},
            {E::SortByRating, QStringLiteral("Label14"), QStringLiteral("  SELEZIONA  ARCHIVIO  PER BSF/GPH")},
            {E::ViewBoats, QStringLiteral("Label8"), QStringLiteral(" VISIONE E  MODIFICA  DATI BARCHE")},
            {E::EventData, QStringLiteral("Label13"),
             QStringLiteral(" VISIONE E MODIFICA DATI                     MANIFESTAZIONE  E  REGATE")},
            {E::Reset, QStringLiteral("Label15"), QStringLiteral("  AZZERA  DATI  REGATE  E  MANIFETAZ.")},
            {E::Exit, QStringLiteral("Label17"), QStringLiteral("  ESCI")},
        };
        // The hexadecimal value in the remark has blue first, then green, then red, while QColor
        // takes red first: 80 FF FF becomes 0xFF, 0xFF, 0x80. Copied in written order it would
        // give a light cyan instead of a light yellow.
        t.hoverOn = QColor(0xFF, 0xFF, 0x80);  // &H0080FFFF
        t.emptySortByRating = QStringLiteral("L' archivio barche e' vuoto");
        t.emptyReset = QStringLiteral("L' archivipo barche e' vuoto");
        t.sortBanner = QStringLiteral("SELEZIONE  IN  CORSO  ATTENDERE....");
        t.helpFile = "GUIDAD2.TXT";
        t.helpPrintBanner = QStringLiteral("STAMPA IN CORSO ATTENDERE.....");
    }
    return t;
}

}  // namespace ondara::handicap
