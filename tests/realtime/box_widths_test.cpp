// reale's boxes are wide enough for what the race office types into them.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>

#include "support/real_fixtures.h"
#include "support/real_program.h"

using namespace ondara;
using namespace ondara::testing;

TEST(RealBoxWidths, EveryBoxShowsItsFullWidthOfCapitals) {
    // Event, club, hull and skipper names in capitals, cut to each box's
    // typed width: none may be cut at the box's edge.
    const QString capitals = QStringLiteral("CAMPIONATO NAZIONALE MARCO MONTANARI");
    TempInstall inst;
    writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader(), {makeRealBoat("ITA", "1")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    for (const char* name : {"Form3", "Form4", "Form5", "Form18", "Form19"}) {
        SCOPED_TRACE(name);
        QWidget* w = prog.app().showWindow(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        w->show();
        QApplication::processEvents();
        int checked = 0;
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            const QString text = capitals.left(box->maxLength());
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(text), textRoomOf(box))
                << box->objectName().toStdString() << " " << text.toStdString();
            ++checked;
        }
        EXPECT_GT(checked, 0);
        w->close();
        ProgramDriver::runPending();
    }
}

TEST(RealBoxWidths, SmallWindowsAreAsWideAsTheirCaption) {
    // The boat entry and the deletion are narrow forms under a long caption:
    // the title bar (bold, with its buttons) must not cut it.
    TempInstall inst;
    writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader(), {makeRealBoat("ITA", "1")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    auto holdsCaption = [](QWidget* w) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(captionFits(w)) << w->windowTitle().toStdString();
    };
    prog.click("Form1", "Label1");
    prog.click("Form2", "Label7");
    holdsCaption(prog.window("Form4"));
    prog.click("Form4", "OK43");
    ProgramDriver::runPending();
    prog.state().AddMode = 0;
    prog.state().RecPos = 2;
    holdsCaption(prog.app().showWindow(QStringLiteral("Form3")));
}
