/*
 * Builds menu entries, buttons, option buttons and text boxes through the ui helpers and checks
 * their names, limits and handlers, then the helpers that read a box. The widgets live on a local
 * parent that is not shown, and no event loop runs: trigger, click and key events reach them
 * directly, so the results can be read on the next line.
 */
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "ui_common/widgets.h"

using namespace ondara;

namespace {
// Counts the calls per handler, so a test sees that a handler ran and also that it did not run
// twice.
struct Window : QWidget {
    int help = 0, ok = 0, chosen = 0;
    void onHelp() { ++help; }
    void onOk() { ++ok; }
    void onChosen() { ++chosen; }
};
}  // namespace

TEST(Widgets, EntriesButtonsAndOptionsAreNamedAndCallTheirHandler) {
    Window w;
    QMenuBar* bar = ui::helpMenuBar(&w, QStringLiteral("aiut9"), &Window::onHelp);
    EXPECT_EQ(bar->objectName(), QStringLiteral("menuBar"));
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* help = bar->actions().first();
    EXPECT_EQ(help->objectName(), QStringLiteral("aiut9"));
    EXPECT_EQ(help->text(), QStringLiteral("&Aiuto"));
    help->trigger();
    // An entry without a handler does nothing when chosen.
    ui::menuAction(bar, QStringLiteral("vuoto"), QString())->trigger();
    EXPECT_EQ(w.help, 1);

    QPushButton* ok = ui::button(&w, QStringLiteral("OK91"), QStringLiteral("OK"), &w, &Window::onOk);
    EXPECT_EQ(ok->objectName(), QStringLiteral("OK91"));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    ok->click();
    EXPECT_EQ(w.ok, 1);

    // Options go into their frame's column, one after the other, and only
    // a user's click calls the handler.
    QGroupBox frame;
    QRadioButton* first = ui::option(&frame, QStringLiteral("Option1"), QStringLiteral(" A"), &w, &Window::onChosen);
    QRadioButton* second = ui::option(&frame, QStringLiteral("Option2"), QStringLiteral(" B"));
    // The frame starts without a layout, so option() must have made one.
    ASSERT_NE(frame.layout(), nullptr);
    EXPECT_EQ(frame.layout()->indexOf(first), 0);
    EXPECT_EQ(frame.layout()->indexOf(second), 1);
    // setChecked() emits toggled but not clicked, so the handler is not reached.
    first->setChecked(true);
    EXPECT_EQ(w.chosen, 0);
    // second has no handler and takes the check from first, since radio buttons with the same
    // parent exclude each other. The click on first takes it back and is the one that counts.
    second->click();
    first->click();
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_EQ(w.chosen, 1);
}

TEST(Widgets, BoxesTakeTheirTypedWidthAndItsSize) {
    QWidget w;
    QLineEdit* one = ui::lineEdit(&w, QStringLiteral("TXTGRUPPO"), 1);
    QLineEdit* ten = ui::lineEdit(&w, QStringLiteral("TXTIPO"), 10);
    QLineEdit* name = ui::lineEdit(&w, QStringLiteral("TXTMANIFES"), 30);
    QLineEdit* shown = ui::lineEdit(&w, QStringLiteral("TXTREG"), 0);
    EXPECT_EQ(one->objectName(), QStringLiteral("TXTGRUPPO"));
    EXPECT_EQ(one->maxLength(), 1);
    EXPECT_EQ(ten->maxLength(), 10);
    QTest::keyClicks(one, QStringLiteral("12"));
    EXPECT_EQ(one->text(), QStringLiteral("1"));
    // Short boxes are held to their size, long ones may grow.
    EXPECT_LT(one->maximumWidth(), ten->minimumWidth());
    // The largest width of one box is held against the smallest of the next, so the order of sizes
    // stands in any layout.
    EXPECT_LT(ten->maximumWidth(), name->minimumWidth());
    EXPECT_EQ(name->maximumWidth(), QWIDGETSIZE_MAX);
    // A box that only shows has neither limit nor size of its own.
    EXPECT_EQ(shown->maxLength(), QLineEdit().maxLength());
    EXPECT_EQ(shown->minimumWidth(), 0);
    EXPECT_EQ(shown->maximumWidth(), QWIDGETSIZE_MAX);
}

TEST(Widgets, BoxTextIsWindows1252AndBlankMeansOnlyBlanks) {
    QLineEdit box;
    // In Windows-1252 the accented E is C9 and the euro sign 80. The Polish l with stroke has no
    // place there and becomes a question mark.
    box.setText(QStringLiteral("CAF\u00C9 \u20AC \u0142"));
    EXPECT_EQ(ui::boxText(&box), std::string("CAF\xC9 \x80 ?"));
    // "0" is a character like any other, and " a " has one between its blanks, so neither counts
    // as blank.
    struct Case {
        const char* text;
        bool blank;
    } cases[] = {{"", true}, {"   ", true}, {" a ", false}, {"0", false}};
    for (const auto& c : cases) {
        box.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(ui::boxBlank(&box), c.blank) << '"' << c.text << '"';
    }
}
