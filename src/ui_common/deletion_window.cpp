/*
 * Runs a boat deletion for its window and turns the result into a message, a reset of the boxes or
 * the closing of the window. FINE and ESCI both close the window, but FINE first looks at the sail
 * box and ESCI sets RecPos to 2 without looking.
 */
#include "ui_common/deletion_window.h"

#include "ui_common/widgets.h"

namespace ondara::ui {

DeleteResult cancellaBarca(ScorerApp& app, QWidget* window, const std::string& nation, const std::string& sail,
                           const QString& noEndMarker, const std::function<void()>& resetBoxes,
                           std::string* deletedRaw) {
    ScorerState& s = app.scorerState();
    const DeleteResult r = deleteBoat(s.archive, app.kind(), nation, sail, deletedRaw);
    switch (r) {
        case DeleteResult::Deleted: resetBoxes(); break;
        case DeleteResult::NotFound:
            app.platform().inform(QStringLiteral("ERRORE N. VELICO"));
            resetBoxes();
            break;
        // The boxes keep their text here, unlike after a deletion or an unknown sail number.
        case DeleteResult::NoEndMarker: app.platform().inform(noEndMarker); break;
        case DeleteResult::ReadFailed:
        case DeleteResult::WriteFailed:
            app.platform().inform(QStringLiteral("ERRORE GENERICO RIPARTIRE"));
            s.RecPos = 2;
            window->close();
            break;
    }
    return r;
}

void fineCancellazione(ScorerApp& app, QWidget* window, QLineEdit* sailBox) {
    // The boxes are reset after a deletion, so text still standing here is taken as a number not
    // yet deleted.
    if (!boxBlank(sailBox)) {
        app.platform().inform(QStringLiteral("ULTIMO NUMERO NON CANCELLATO"));
        sailBox->setFocus();
        return;
    }
    window->close();
}

void esciCancellazione(ScorerApp& app, QWidget* window) {
    app.scorerState().RecPos = 2;
    window->close();
}

bool escPresses(const QKeyEvent* e, QAbstractButton* exit) {
    // Esc with a modifier, such as Shift+Esc, is left to the caller. With a disabled button
    // click() does nothing, yet the key still counts as taken.
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) return false;
    exit->click();
    return true;
}

}  // namespace ondara::ui
