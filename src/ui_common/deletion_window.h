// What the scorers' deletion windows (Form4) share: the deletion on the open
// archive with its messages, FINE, ESCI and the Esc key.
#pragma once

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <string>

#include "archive/archive_work.h"
#include "ui_common/scorer_app.h"

namespace ondara::ui {

// Deletes the boat of nation and sail and says what happened: deleted, the
// boxes reset; not found, "ERRORE N. VELICO" and the boxes reset; an
// archive without marker, noEndMarker; a file failure, "ERRORE GENERICO
// RIPARTIRE", RecPos 2 and the window closes. deletedRaw receives the
// record as written.
DeleteResult cancellaBarca(ScorerApp& app, QWidget* window, const std::string& nation, const std::string& sail,
                           const QString& noEndMarker, const std::function<void()>& resetBoxes,
                           std::string* deletedRaw);

// FINE: refused while a sail number is typed; otherwise the window closes.
void fineCancellazione(ScorerApp& app, QWidget* window, QLineEdit* sailBox);
// ESCI: RecPos 2 and the window closes.
void esciCancellazione(ScorerApp& app, QWidget* window);
// Esc alone presses exit; true when the key was taken.
bool escPresses(const QKeyEvent* e, QAbstractButton* exit);

}  // namespace ondara::ui
