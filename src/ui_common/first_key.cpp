/*
 * Turns the first editing key in a line edit into a replacement of its old content. A filter
 * object on the box sees each event before the box does, clears the text if the shared flag is
 * armed, and then lets the event through, so the key lands in the emptied box. Leaving the box
 * arms the flag again. The filter holds the flag by reference, so the flag must outlive the box.
 */
#include "ui_common/first_key.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace ondara::ui {

bool typesOrDeletesText(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste)) return true;
    if (e->matches(QKeySequence::Cut)) return false;  // Shift+Delete on some desktops
    // Word deletion usually comes with Ctrl held, which the modifier tests below turn away, so it
    // is matched before them.
    if (e->matches(QKeySequence::DeleteStartOfWord) || e->matches(QKeySequence::DeleteEndOfWord)) return true;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
        const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        return mods == Qt::NoModifier;
    }
    const QString text = e->text();
    if (text.isEmpty()) return false;
    // Ctrl and Ctrl+Shift combinations are shortcuts; Ctrl+Alt is AltGr on
    // some keyboards and types.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    if (mods & Qt::MetaModifier) return false;
    const QChar c = text.at(0);
    // Only the first UTF-16 unit is tested. A character above U+FFFF starts with a high surrogate,
    // which isPrint() alone would refuse.
    return c.isPrint() || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse ||
           c.isHighSurrogate();
}

namespace {

class FirstKeyFilter : public QObject {
public:
    // The box is the parent, so the filter is deleted with it and the functions below need not
    // keep the pointer.
    FirstKeyFilter(QLineEdit* box, FirstKeyFlag& flag, std::function<bool()> ask = {})
        : QObject(box), box_(box), flag_(flag), ask_(std::move(ask)) {
        box->installEventFilter(this);
        // A box that asks stays armed until the user says Yes.
        if (!ask_) connect(box, &QLineEdit::textEdited, this, [this] { flag_.disarm(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                if (flag_.armed() && !box_->isReadOnly() && typesOrDeletesText(static_cast<QKeyEvent*>(event)) &&
                    (!ask_ || ask_()))
                    emptyFirst();
                break;
            case QEvent::InputMethod:
                // Text still being composed has an empty commit string and leaves the old content
                // alone.
                if (flag_.armed() && !box_->isReadOnly() &&
                    !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty() && (!ask_ || ask_()))
                    emptyFirst();
                break;
            case QEvent::FocusOut: {
                // A context menu or another program taking the focus does not
                // leave the box.
                const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
                if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) riarmaPrimoTasto(flag_);
                break;
            }
            default: break;
        }
        return false;
    }

private:
    void emptyFirst() {
        // clear() does not emit textEdited, so the flag has to be disarmed explicitly.
        box_->clear();
        flag_.disarm();
    }

    QLineEdit* box_;
    FirstKeyFlag& flag_;
    std::function<bool()> ask_;
};

}  // namespace

void svuotaAlPrimoTasto(QLineEdit* box, FirstKeyFlag& flag) { new FirstKeyFilter(box, flag); }

void chiediAlPrimoTasto(QLineEdit* box, FirstKeyFlag& flag, std::function<bool()> ask) {
    new FirstKeyFilter(box, flag, std::move(ask));
}

}  // namespace ondara::ui
