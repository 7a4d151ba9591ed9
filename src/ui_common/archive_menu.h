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

// Runs work with the banner window bannerName shown; a failure is shown as
// the archive's file error.
void runUnderBanner(ScorerApp& app, const QString& bannerName, const std::function<ArchiveWork()>& work);

}  // namespace ondara::ui
