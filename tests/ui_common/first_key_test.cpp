/*
 * Checks text boxes whose old content is dropped by the first key that edits them. Each test
 * builds its own pair of boxes, moves the focus, sends keys through QTest, then reads the box text
 * and the shared flag. The flag is armed while the next editing key would replace the content; an
 * edit disarms it, and moving the focus to the other box arms it again. Keys that only move, copy
 * or confirm must leave both text and flag alone.
 */
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "ui_common/first_key.h"

using ondara::ui::FirstKeyFlag;

namespace {

// Two first-key boxes in an active window.
struct Boxes {
    Boxes() {
        auto* lay = new QVBoxLayout(&window);
        a = new QLineEdit(QStringLiteral("AAA"), &window);
        b = new QLineEdit(QStringLiteral("BBB"), &window);
        lay->addWidget(a);
        lay->addWidget(b);
        // Both boxes get the same flag, so leaving one box is what prepares the other.
        ondara::ui::svuotaAlPrimoTasto(a, flag);
        ondara::ui::svuotaAlPrimoTasto(b, flag);
        window.show();
        window.activateWindow();
        // A fatal gtest assertion cannot be used in a constructor, so the result is kept for the
        // tests to assert before they send keys.
        active = QTest::qWaitForWindowActive(&window);
    }
    void focus(QLineEdit* box) {
        // The mouse reason matters: focus by Tab makes QLineEdit select its text, and a typed
        // character would then replace it even without the first-key rule.
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Owns both boxes as child widgets, so a and b need no delete.
    QWidget window;
    QLineEdit* a = nullptr;
    QLineEdit* b = nullptr;
    FirstKeyFlag flag;
    bool active = false;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* expected;  // text of the box after the key
};

}  // namespace

TEST(FirstKey, OnlyKeysThatEditEmptyTheBox) {
    // The paste case depends on this text being on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    const KeyCase cases[] = {
        {"letter", Qt::Key_X, Qt::NoModifier, "x"},
        {"digit", Qt::Key_5, Qt::NoModifier, "5"},
        {"blank", Qt::Key_Space, Qt::NoModifier, " "},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, ""},
        {"delete", Qt::Key_Delete, Qt::NoModifier, ""},
        {"paste", Qt::Key_V, Qt::ControlModifier, "77"},
        {"enter", Qt::Key_Return, Qt::NoModifier, "AAA"},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "AAA"},
        {"escape", Qt::Key_Escape, Qt::NoModifier, "AAA"},
        {"left", Qt::Key_Left, Qt::NoModifier, "AAA"},
        {"right", Qt::Key_Right, Qt::NoModifier, "AAA"},
        {"home", Qt::Key_Home, Qt::NoModifier, "AAA"},
        {"select all", Qt::Key_A, Qt::ControlModifier, "AAA"},
        {"copy", Qt::Key_C, Qt::ControlModifier, "AAA"},
        {"function key", Qt::Key_F1, Qt::NoModifier, "AAA"},
        {"shift alone", Qt::Key_Shift, Qt::ShiftModifier, "AAA"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New boxes for each key, since an edit changes the text and disarms the flag.
        Boxes w;
        ASSERT_TRUE(w.active);
        w.focus(w.a);
        QTest::keyClick(w.a, c.key, c.mods);
        EXPECT_EQ(w.a->text(), QString::fromLatin1(c.expected));
        // The flag's state follows from the expected text: Backspace expects "", which differs
        // from "AAA", so the flag must be disarmed; Return expects "AAA", so it stays armed.
        const bool edited = QString::fromLatin1(c.expected) != QStringLiteral("AAA");
        EXPECT_EQ(w.flag.armed(), !edited);
    }
}

TEST(FirstKey, TabLeavesTheBoxUntouchedAndArmsTheNext) {
    Boxes w;
    ASSERT_TRUE(w.active);
    w.focus(w.a);
    QTest::keyClick(w.a, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.a->text(), QStringLiteral("AAA"));
    ASSERT_TRUE(w.b->hasFocus());
    QTest::keyClicks(w.b, QStringLiteral("12"));
    EXPECT_EQ(w.b->text(), QStringLiteral("12"));
}

TEST(FirstKey, EachBoxIsReplacedOnItsOwnFirstKeyAfterTheLastWasLeft) {
    Boxes w;
    ASSERT_TRUE(w.active);
    // Entering and leaving a box keeps it.
    w.focus(w.a);
    w.focus(w.b);
    EXPECT_EQ(w.a->text(), QStringLiteral("AAA"));
    EXPECT_TRUE(w.flag.armed());

    // The first key replaces, the next ones edit.
    QTest::keyClicks(w.b, QStringLiteral("12"));
    EXPECT_EQ(w.b->text(), QStringLiteral("12"));
    // Leaves "1": a flag still armed here would have emptied the box.
    QTest::keyClick(w.b, Qt::Key_Backspace);
    EXPECT_EQ(w.b->text(), QStringLiteral("1"));

    // Back in the first box: cleared on its own first key.
    w.focus(w.a);
    // End does not edit, so the box is still armed and "9" replaces "AAA" instead of giving
    // "AAA9".
    QTest::keyClick(w.a, Qt::Key_End);
    QTest::keyClicks(w.a, QStringLiteral("9"));
    EXPECT_EQ(w.a->text(), QStringLiteral("9"));
    EXPECT_EQ(w.b->text(), QStringLiteral("1"));

    // Arrows first, then a character: still the first editing key.
    w.focus(w.b);
    // With the cursor now before the "1", plain typing would give "x1"; the expected "x" shows the
    // replacement.
    QTest::keyClick(w.b, Qt::Key_Left);
    QTest::keyClicks(w.b, QStringLiteral("x"));
    EXPECT_EQ(w.b->text(), QStringLiteral("x"));
}

TEST(FirstKey, ArmedAgainOnlyWhenTheBoxIsReallyLeft) {
    Boxes w;
    ASSERT_TRUE(w.active);
    w.focus(w.a);
    QTest::keyClicks(w.a, QStringLiteral("1"));
    ASSERT_FALSE(w.flag.armed());
    // Another program or a context menu takes the focus for a moment.
    for (Qt::FocusReason why : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // Sent straight to the box, so the real focus stays put and only the reason given in the
        // event is tested.
        QFocusEvent out(QEvent::FocusOut, why);
        QApplication::sendEvent(w.a, &out);
        EXPECT_FALSE(w.flag.armed());
    }
    // Had either event armed the flag, this key would leave "2" instead of "12".
    QTest::keyClicks(w.a, QStringLiteral("2"));
    EXPECT_EQ(w.a->text(), QStringLiteral("12"));
    w.focus(w.b);
    EXPECT_TRUE(w.flag.armed());
}

TEST(FirstKey, EditWithoutAKeyDisarmsWithoutEmptying) {
    Boxes w;
    ASSERT_TRUE(w.active);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    w.focus(w.a);
    // Moves the cursor behind the text without selecting, so the paste appends.
    w.a->end(false);
    w.a->paste();  // what the context menu's paste does
    EXPECT_EQ(w.a->text(), QStringLiteral("AAA5"));
    // The paste must have disarmed the flag, or this key would leave only "6".
    QTest::keyClicks(w.a, QStringLiteral("6"));
    EXPECT_EQ(w.a->text(), QStringLiteral("AAA56"));
}

TEST(FirstKey, ReadOnlyBoxIsNeverEmptied) {
    Boxes w;
    ASSERT_TRUE(w.active);
    w.a->setReadOnly(true);
    w.focus(w.a);
    QTest::keyClicks(w.a, QStringLiteral("1"));
    EXPECT_EQ(w.a->text(), QStringLiteral("AAA"));
    // No edit took place, so the flag is not used up.
    EXPECT_TRUE(w.flag.armed());
}
