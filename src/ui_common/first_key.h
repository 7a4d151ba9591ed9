// First-key edit boxes: the first key that types or deletes text in a box
// replaces the box's old content, later keys edit it normally. One flag for
// the whole program (FirstKey) is armed when a window loads and whenever a
// box loses the focus, so every box starts over once it has been left.
//
//   ui::svuotaAlPrimoTasto(box, state.FirstKey);   // once per box
//   state.FirstKey.arm();                          // at the window's load
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace ondara::ui {

// FirstKey: 0 armed (the next editing key empties the box first), 1 disarmed.
// Owned by the program's state, shared by all its windows.
struct FirstKeyFlag {
    int value = 0;
    bool armed() const { return value == 0; }
    void arm() { value = 0; }
    void disarm() { value = 1; }
};

// A key press that types or deletes text: a printable character,
// Backspace, Delete (alone or by word) or paste. Enter, Esc, Tab, arrows
// and other shortcuts are not.
bool typesOrDeletesText(const QKeyEvent* e);

// SvuotaAlPrimoTasto on key press and RiarmaPrimoTasto on losing the focus,
// for one box (or one element of a box array). The key itself is then
// typed into the emptied box as usual. An edit that comes without a key
// (the context menu's paste, a drop) disarms the flag without emptying.
void svuotaAlPrimoTasto(QLineEdit* box, FirstKeyFlag& flag);

inline void riarmaPrimoTasto(FirstKeyFlag& flag) { flag.arm(); }

// A box whose first key asks first: while the flag is armed, a key that
// types or deletes text calls ask(); true empties the box, disarms the flag
// and the key is typed into it; false leaves the box's text, the key is
// typed at the caret and the flag stays armed, so the next key asks again.
// Leaving the box arms the flag.
void chiediAlPrimoTasto(QLineEdit* box, FirstKeyFlag& flag, std::function<bool()> ask);

}  // namespace ondara::ui
