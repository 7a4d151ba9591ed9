#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ui_common/typed_width.h"

TEST(TypedWidth, StoredTextShownWholeTypingLimited) {
    QLineEdit box;
    ondara::ui::setTypedWidth(&box, 8);
    ondara::ui::showStored(&box, QStringLiteral("01/05/2026"));
    EXPECT_EQ(box.text(), QStringLiteral("01/05/2026"));

    // No growth beyond the stored text.
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("X"));
    EXPECT_EQ(box.text(), QStringLiteral("01/05/2026"));

    // Once emptied, the typed width holds again.
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("1234567890"));
    EXPECT_EQ(box.text(), QStringLiteral("12345678"));

    // Editing in the middle keeps the caret where it was.
    box.setCursorPosition(2);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("9"));
    EXPECT_EQ(box.text(), QStringLiteral("19345678"));
}

TEST(TypedWidth, ShortenedStoredTextReturnsToTheWidthWithoutMovingTheCaret) {
    QLineEdit box;
    ondara::ui::setTypedWidth(&box, 3);
    ondara::ui::showStored(&box, QStringLiteral("ABCDE"));
    box.setCursorPosition(1);
    QTest::keyClick(&box, Qt::Key_Delete);  // ACDE, still longer
    QTest::keyClick(&box, Qt::Key_Delete);  // ADE: the width again
    EXPECT_EQ(box.text(), QStringLiteral("ADE"));
    EXPECT_EQ(box.maxLength(), 3);
    EXPECT_EQ(box.cursorPosition(), 1);
    QTest::keyClicks(&box, QStringLiteral("Z"));
    EXPECT_EQ(box.text(), QStringLiteral("ADE"));
}
