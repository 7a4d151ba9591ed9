/*
 * Covers three helpers outside any program: the registry that keeps one open window per name, the
 * guard that empties a box when a comma is entered, and the choice of a print font. The registry
 * tests follow a window from its factory through show and close to the deferred deletion. The
 * other two use a scripted platform that records messages and returns prepared answers, so no
 * dialog opens.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "support/scripted_platform.h"
#include "ui_common/comma_guard.h"
#include "ui_common/print_font.h"
#include "ui_common/window_registry.h"

using namespace ondara;

namespace {
// The counter belongs to the test and is reached by pointer, so it outlives the window and can be
// read after a close.
class Counting : public ui::Window {
public:
    explicit Counting(int* shows) : Window(QStringLiteral("Conta")), shows_(shows) {}
    void onShown() override { ++*shows_; }

private:
    int* shows_;
};

// deleteLater() waits for an event loop and none runs here, so the pending deletions are sent by
// hand.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace

TEST(WindowRegistry, OneWindowPerNameShownAgainAndDeletedLater) {
    ui::WindowRegistry reg;
    int created = 0, shows = 0;
    reg.add(QStringLiteral("Conta"), [&] {
        ++created;
        return new Counting(&shows);
    });
    EXPECT_EQ(reg.show(QStringLiteral("Manca")), nullptr);
    // Adding a factory creates nothing, and find() only looks; the first show() makes the window.
    EXPECT_EQ(reg.find(QStringLiteral("Conta")), nullptr);

    QWidget* w = reg.show(QStringLiteral("Conta"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(reg.show(QStringLiteral("Conta")), w);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(shows, 2);  // the hook runs at every show

    // A QPointer turns null when its object is destroyed, which the plain pointer w could not
    // show.
    QPointer<QWidget> guard(w);
    w->close();
    EXPECT_TRUE(guard);  // not deleted inside the close
    EXPECT_EQ(reg.find(QStringLiteral("Conta")), nullptr);
    settle();
    EXPECT_FALSE(guard);

    // Asked for after closing: a new window.
    QWidget* again = reg.show(QStringLiteral("Conta"));
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(created, 2);
    reg.closeAll();
    settle();
    EXPECT_TRUE(reg.openWindows().isEmpty());
}

TEST(WindowRegistry, ANameGivenToAWindowWithoutOne) {
    ui::WindowRegistry reg;
    reg.add(QStringLiteral("Form9"), [] { return new QWidget; });
    QWidget* w = reg.show(QStringLiteral("Form9"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Form9");
    // Deleted without a close: the registry must notice this too, or find() would return a
    // dangling pointer.
    delete w;
    EXPECT_EQ(reg.find(QStringLiteral("Form9")), nullptr);
}

TEST(CommaGuard, ACommaEmptiesTheBoxAndShowsItsMessage) {
    ondara::testing::ScriptedPlatform platform;
    QLineEdit box;
    ui::controllaVirgola(&box, platform, QStringLiteral("USARE IL PUNTO"));
    QTest::keyClicks(&box, QStringLiteral("1.5"));
    EXPECT_EQ(box.text(), "1.5");
    EXPECT_TRUE(platform.messages.empty());
    QTest::keyClicks(&box, QStringLiteral(","));
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(platform.messageTexts(), QStringList{"USARE IL PUNTO"});
    // With everything selected, insert() replaces the text in one edit, so the comma arrives in
    // the middle of a string and not as a key of its own.
    box.selectAll();
    box.insert(QStringLiteral("2,5"));  // pasted
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(platform.messages.size(), 2u);
    // Text the program loads is shown as stored.
    box.setText(QStringLiteral("1,5"));
    // setText() does not emit textEdited, as typing and insert() do, so the message count stays at
    // 2.
    EXPECT_EQ(box.text(), "1,5");
    EXPECT_EQ(platform.messages.size(), 2u);
}

TEST(PrintFontDialog, CancelKeepsTheFont) {
    ondara::testing::ScriptedPlatform platform;
    platform::FontChoice font{QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
    platform.answerFont(std::nullopt);
    // The same variable goes in as the current font and receives the chosen one, so a cancel has
    // to return false without touching it.
    EXPECT_FALSE(ui::scegliCaratteriStampa(platform, QStringLiteral("STAMPA"), font, font));
    EXPECT_EQ(font, (platform::FontChoice{QStringLiteral("TIMES NEW ROMAN"), 11, false, false}));
    platform.answerFont(platform::FontChoice{QStringLiteral("ARIAL"), 12, true, false});
    EXPECT_TRUE(ui::scegliCaratteriStampa(platform, QStringLiteral("STAMPA"), font, font));
    EXPECT_EQ(font.name, "ARIAL");
    EXPECT_EQ(platform.fontRequests.at(0).first, "STAMPA");
}
