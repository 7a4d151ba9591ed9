// Texts and limits of the boat entry (Form3) and the deletion window (Form4)
// that differ between the two builds.
#pragma once

#include <QString>
#include <string>

#include "ui_common/archive_menu.h"

namespace ondara::handicap {

enum class Build;

struct BoatEntryTexts {
    QString ratingLabel;       // "TCC (TCF)" / "BSF/GPH-ILC"
    int ratingTypedWidth = 6;  // what TXTCF accepts
    double ratingMin = 0.5;
    double ratingMax = 1.9;
    QString ratingError;       // "ERRORE TCF"
    QString commaMessage;      // ControllaVirgola on TXTCF
    std::string help3;         // help of Form3
    std::string help4;         // help of Form4
    QString form4Exit;         // caption of OK43
    bool escPressesForm4Exit = true;

    // Refusals that keep the archive inside its bounds (same in both builds).
    QString archiveFull = ui::archiveFullMessage();
    QString noEndMarker = QStringLiteral(
        "ARCHIVIO DANNEGGIATO: manca il record di fine archivio (FINEFI) entro il record 200. Nessun dato e' stato "
        "scritto.");
    QString markerSail = QStringLiteral(
        "NUMERO VELICO NON VALIDO: FINEFI e CANC sono riservati all' archivio.");

    static BoatEntryTexts forBuild(Build build);
};

}  // namespace ondara::handicap
