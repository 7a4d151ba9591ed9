/*
 * Finds a boat by its key, then guards and performs the save of its edited record. One FoundRecord
 * links the steps: cercaBarca fills it, guardSave brings its record number up to date, and
 * saveFound writes at that number and clears it. A save therefore needs a successful guardSave
 * just before it.
 */
#include "ui_common/boat_view.h"

namespace ondara::ui {

namespace {
// Returns false so that a caller can show the message and fail in one statement; a null focus
// leaves the focus where it is.
bool refuse(ScorerApp& app, const QString& message, QLineEdit* focus) {
    app.platform().inform(message);
    if (focus) focus->setFocus();
    return false;
}
}  // namespace

bool cercaBarca(ScorerApp& app, const RecordKind& kind, const std::string& key, FoundRecord& found,
                const BoatViewMessages& m, QLineEdit* sailBox) {
    RecordFile& f = app.scorerState().archive;
    // Cleared before the lookup, so a failed search cannot leave the previous boat in place for a
    // save.
    found.clear();
    const Lookup l = findByKey(f, kind, key);
    switch (l.status) {
        case LookupStatus::ReadError: app.fileError(f.path(), l.error); return false;
        case LookupStatus::NotFound: return refuse(app, m.notFound, sailBox);
        case LookupStatus::Found: break;
    }
    found = l.found;
    return true;
}

bool guardSave(ScorerApp& app, const RecordKind& kind, FoundRecord& found, bool keyChanged,
               const std::string& newKey, const std::string& typedSail, const BoatViewMessages& m,
               QLineEdit* sailBox) {
    RecordFile& f = app.scorerState().archive;
    std::string why;
    // Comes before the key check, which is given found.recNo: a boat that a sort moved from record
    // 5 to 7 must be passed on as 7.
    switch (relocate(f, kind, found, &why)) {
        case Relocation::ReadError: app.fileError(f.path(), why); return false;
        case Relocation::Gone: return refuse(app, m.noBoatFound, nullptr);
        case Relocation::InPlace:
        case Relocation::Moved: break;
    }
    if (!keyChanged) return true;
    switch (checkChangedKey(f, kind, newKey, typedSail, found.recNo, &why)) {
        case KeyCheck::ReadError: app.fileError(f.path(), why); return false;
        case KeyCheck::Duplicate: return refuse(app, m.duplicate, sailBox);
        case KeyCheck::Reserved: return refuse(app, m.reserved, sailBox);
        case KeyCheck::Ok: break;
    }
    return true;
}

bool saveFound(ScorerApp& app, FoundRecord& found, const std::string& raw, const std::function<void()>& resetBoxes,
               QLineEdit* sailBox) {
    if (!app.writeRecord(found.recNo, raw)) return false;
    resetBoxes();
    sailBox->setFocus();
    app.scorerState().RecPos = 2;
    found.clear();
    return true;
}

}  // namespace ondara::ui
