// The File menu's open, new and copy steps of a scorer's main window; the
// dialog texts are each program's.
#pragma once

#include <QString>

#include "ui_common/scorer_app.h"

namespace ondara::ui {

struct FileMenuTexts {
    QString filter;            // "Tutti i file(*.CHS)|*.CHS|"
    QString extension;         // "CHS"
    // Open (apri1): CMD1 as open dialog; ondadist keeps CMD1's current title.
    QString openTitle;
    bool openKeepsDialogTitle = false;
    // reale proposes the name chosen last (first its default archive).
    bool openProposesLastName = false;
    QString newTitle = QStringLiteral("APRI ARCHIVIO NUOVO");
    QString newProposal;       // "*.CHS"
    QString copyTitle = QStringLiteral("COPIA  ARCHIVIO");
    QString copyEmpty = QStringLiteral("ARCHIVIO VUOTO");
    QString copySameFile =
        QStringLiteral("Non si puo' copiare l'archivio aperto su se stesso: scegliere un altro nome.");
    QString copyTooMany = QStringLiteral(
        "COPIA NON ESEGUITA: la copia conterrebbe piu' di 198 barche. Cancellare prima qualche barca.");
};

// apri1: an existing archive becomes the archive of the run. Cancel, or a
// name that begins with "*", changes nothing.
void apriArchivioEsistente(ScorerApp& app, const FileMenuTexts& t);
// apri2: an archive opened or created by name; nothing is written.
void apriArchivioNuovo(ScorerApp& app, const FileMenuTexts& t);
// copia1: CreaCopiaConNome, the compacting copy to a file the user names.
void creaCopiaConNome(ScorerApp& app, const FileMenuTexts& t);

}  // namespace ondara::ui
