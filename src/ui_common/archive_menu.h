// What the scorers' archive menus share: the questions of the reset and of
// "CREA ARCHIVIO" on an archive that holds event data, the refusals that
// keep an archive within its 198 boats, and the sort run under its banner.
#pragma once

#include <QString>
#include <functional>

#include "archive/archive_work.h"
#include "ui_common/scorer_app.h"

namespace ondara::ui {

QString resetTitle();     // "AZZERA DATI"
QString resetQuestion();  // asked with Yes and No, No the default
QString createTitle();
QString createQuestion();
QString archiveFullMessage();

// "CREA ARCHIVIO": true when the event data may be entered anew; on an
// archive that holds record 1 the user is asked first (No the default). A
// read error is shown and refuses.
bool confirmNewEvent(ScorerApp& app);

// The archive menu's entries that both scorers share, menu being the menu
// window. A gated entry closes the menu when the gate refuses.
bool gateOrClose(ScorerApp& app, QWidget* menu, const QString& message);
// "CREA ARCHIVIO": after confirmNewEvent the menu closes and Form18 opens.
void creaArchivio(ScorerApp& app, QWidget* menu);
// "AGGIUNGI BARCHE": the menu closes, the boat entry opens in add mode (it
// runs the gate and loads the keys itself).
void aggiungiBarche(ScorerApp& app, QWidget* menu);
// The menu's ESCI: RecPos 1 and the menu closes.
void esciMenu(ScorerApp& app, QWidget* menu);

// Runs work with the banner window bannerName shown; a failure is shown as
// the archive's file error.
void runUnderBanner(ScorerApp& app, const QString& bannerName, const std::function<ArchiveWork()>& work);

}  // namespace ondara::ui
