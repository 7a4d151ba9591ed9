// What the scorers' boat views (Form5, Form25) share around the keyed
// record edit: CERCA on the open archive and the guard of OK's save, with
// their messages.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "archive/keyed_record_edit.h"
#include "ui_common/scorer_app.h"

namespace ondara::ui {

struct BoatViewMessages {
    QString notFound;     // CERCA found nothing: " ERRORE NUMERO VELA"
    QString noBoatFound;  // OK without a found boat, or the boat gone meanwhile
    QString duplicate;    // the new key is another live boat's
    QString reserved;     // the new sail number reads as a marker
};

// CERCA: found becomes the boat of key; otherwise found stays empty and
// the message is shown (the focus to sailBox). True when found.
bool cercaBarca(ScorerApp& app, const RecordKind& kind, const std::string& key, FoundRecord& found,
                const BoatViewMessages& m, QLineEdit* sailBox);

// OK's guard before the save: the found record is read again and followed
// when a sort moved it (gone: found cleared), and a changed key is
// checked. False after its message; true when found.recNo may be written.
bool guardSave(ScorerApp& app, const RecordKind& kind, FoundRecord& found, bool keyChanged,
               const std::string& newKey, const std::string& typedSail, const BoatViewMessages& m,
               QLineEdit* sailBox);

// The save: raw written at found.recNo (a failure is shown and leaves all
// as it was, the found boat included); then the boxes reset, the focus in
// sailBox, RecPos 2 and the found boat cleared.
bool saveFound(ScorerApp& app, FoundRecord& found, const std::string& raw, const std::function<void()>& resetBoxes,
               QLineEdit* sailBox);

}  // namespace ondara::ui
