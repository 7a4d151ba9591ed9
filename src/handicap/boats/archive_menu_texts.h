// Texts and colours of the archive menu, its sorts and reset, and of the
// help viewer, for one build.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <vector>

#include "ui_common/archive_menu.h"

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

    QString resetTitle = ui::resetTitle();
    QString resetQuestion = ui::resetQuestion();

    // Asked before the event data of an archive that already holds them
    // are entered anew.
    QString createTitle = ui::createTitle();
    QString createQuestion = ui::createQuestion();

    std::string helpFile;  // "&Aiuto" of the menu

    // Help viewer.
    QString helpCaption = QStringLiteral("GUIDA");
    QString helpPrintBanner;  // Form20

    static ArchiveMenuTexts forBuild(Build build);
};

}  // namespace ondara::handicap
