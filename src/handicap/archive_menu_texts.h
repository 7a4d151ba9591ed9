// Texts and colours of the archive menu, its sorts and reset, and of the
// help viewer, for one build.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <vector>

namespace ondara::handicap {

enum class Build;

struct ArchiveMenuTexts {
    // What each entry of the menu does; the label names differ by build.
    enum class Entry { Create, AddBoats, DeleteBoats, SortByKey, SortByRating, ViewBoats, EventData, Reset, Exit };
    struct Label {
        Entry entry;
        QString name;     // object name ("Label14")
        QString caption;
    };

    QString captionAtLoad = QStringLiteral("GESTIONE ARCHIVIO     ");
    QString captionOnChange = QStringLiteral("GESTIONE ARCHIVIO      ");
    std::vector<Label> labels;  // in the order shown

    QColor hoverOn;                      // label under the mouse
    QColor hoverOff{0xC0, 0xC0, 0xC0};   // every other label

    // Empty-archive messages of the gated entries.
    QString emptyGeneral = QStringLiteral("L' archivio barche e' vuoto");
    QString emptyDelete = QStringLiteral("L' archivio barche  e' vuoto");
    QString emptySortByKey = QStringLiteral("L' archivio derive e' vuoto");
    QString emptySortByRating;
    QString emptyReset;

    QString sortBanner;  // Form16

    QString resetTitle = QStringLiteral("AZZERA DATI");
    QString resetQuestion = QStringLiteral(
        "Con questa funzione si azzerano tutti i dati delle regate ma non del' archivio barche, SEI SICURO ?");

    // Asked before the event data of an archive that already holds them
    // are entered anew.
    QString createTitle = QStringLiteral("CREA  ARCHIVIO");
    QString createQuestion = QStringLiteral(
        "L' archivio contiene gia' i dati di una manifestazione.\n"
        "Creandolo di nuovo si sovrascrivono i dati della manifestazione e le barche gia' registrate.\n"
        "Vuoi continuare ?");

    std::string helpFile;  // "&Aiuto" of the menu

    // Help viewer.
    QString helpCaption = QStringLiteral("GUIDA");
    QString helpPrintBanner;  // Form20

    static ArchiveMenuTexts forBuild(Build build);
};

}  // namespace ondara::handicap
