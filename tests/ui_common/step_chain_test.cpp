// The chain of step windows on its own: stand-in windows, flags and a
// report that hands over in either order with the close of its window.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/harness.h"
#include "support/scripted_platform.h"
#include "ui_common/file_error.h"
#include "ui_common/step_chain.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

// Walks a StepChain through four steps held by integer flags and checks which windows open, which
// actions run and what is left when the chain ends. A test sets the flags of the steps it wants;
// start() then shows the Banner and asks for the first step, and a later next() stands for a
// report handing over. The step lambdas and the clearing callback work on the fixture's own
// fields, so mode, made and listRuns tell afterwards how far the walk went. pending() runs before
// the outcome is read, so that work posted to the event loop is done by then.
struct Fixture {
    Fixture() {
        for (const char* n : {"A", "B", "Banner"}) {
            const QString name = QString::fromLatin1(n);
            // Counts per name, so made["A"] == 2 tells a second window from the first one used
            // again.
            windows.add(name, [this, name] {
                ++made[name];
                return new ui::Window(name);
            });
        }
        using Step = ui::StepChain::Step;
        // The first step has no window name and so nothing to wait for. The next two share window
        // A, and mode tells which of them ran: 11 for the first, 12 for the second.
        std::vector<Step> steps = {
            Step{QString(), [this] { return list == 1; },
                 [this] {
                     list = 0;
                     ++listRuns;
                     return listOk;
                 },
                 {}},
            Step{QStringLiteral("A"), [this] { return a1 == 1; }, [this] { a1 = 0; mode = 11; return true; }, {}},
            Step{QStringLiteral("A"), [this] { return a2 == 1; }, [this] { a2 = 0; mode = 12; return true; }, {}},
            Step{QStringLiteral("B"), [this] { return b == 1; }, [] { return true; }, [this] { b = 0; }},
        };
        // The callback zeroes all four flags, which is what allClear() looks for when a run ends
        // early.
        chain = std::make_unique<ui::StepChain>(windows, platform, nullptr, QStringLiteral("Banner"),
                                                std::move(steps), [this] { list = a1 = a2 = b = 0; });
    }
    ~Fixture() {
        // The chain goes before the windows, so the deletes below happen with no chain left to
        // react to them.
        chain.reset();
        for (QWidget* w : windows.openWindows()) delete w;
    }
    static void pending() {
        // Handling one event may post another, such as a close that leads to a deletion, so the
        // queue is run three times.
        for (int i = 0; i < 3; ++i) ProgramDriver::runPending();
    }
    void start() {
        // The Banner is up before the first next(), so finding it gone later shows that the chain
        // closed it.
        windows.show(QStringLiteral("Banner"));
        chain->next();
        pending();
    }
    bool allClear() const { return list == 0 && a1 == 0 && a2 == 0 && b == 0; }

    ui::WindowRegistry windows;
    ScriptedPlatform platform;
    std::unique_ptr<ui::StepChain> chain;
    QHash<QString, int> made;
    int list = 0, a1 = 0, a2 = 0, b = 0, mode = 0, listRuns = 0;
    // The result of the step without a window; false makes it a failed step.
    bool listOk = true;
};

}  // namespace

TEST(StepChain, WalksTheStepsInOrderWhicheverWayAReportHandsOver) {
    for (bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "close, then hand over" : "hand over, then close");
        Fixture f;
        f.list = f.a1 = f.a2 = f.b = 1;
        f.start();
        // One next() covers two steps here: the list step runs without a window and the walk goes
        // on to the first A, whose action has already set mode and cleared a1.
        EXPECT_EQ(f.listRuns, 1);
        ASSERT_NE(f.windows.find(QStringLiteral("A")), nullptr);
        EXPECT_EQ(f.chain->waitingWindow(), "A");
        EXPECT_EQ(f.mode, 11);
        EXPECT_EQ(f.a1, 0);
        // The report of the first A step: the second A step gets its own window.
        auto report = [&](const QString& name) {
            // Looked up before next(), because the second A step puts another window under the
            // same name; a lookup after the hand-over could close the new one.
            QWidget* w = f.windows.find(name);
            ASSERT_NE(w, nullptr);
            if (closeFirst) w->close();
            f.chain->next();
            if (!closeFirst) w->close();
            Fixture::pending();
        };
        report(QStringLiteral("A"));
        ASSERT_NE(f.windows.find(QStringLiteral("A")), nullptr);
        EXPECT_EQ(f.made["A"], 2);
        EXPECT_EQ(f.mode, 12);
        report(QStringLiteral("A"));
        EXPECT_EQ(f.chain->waitingWindow(), "B");
        EXPECT_EQ(f.b, 1);  // its flag stays set while it waits
        report(QStringLiteral("B"));
        EXPECT_FALSE(f.chain->running());
        EXPECT_TRUE(f.allClear());
        EXPECT_EQ(f.windows.find(QStringLiteral("Banner")), nullptr);
        EXPECT_EQ(f.windows.find(QStringLiteral("A")), nullptr);
    }
}

TEST(StepChain, EndsCleanlyAndLeavesNothingPending) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> act;
        // Whether A is still open once the chain has ended.
        bool windowStays;
    };
    const std::vector<Case> cases = {
        {"the window closed", [](Fixture& f) { f.windows.find("A")->close(); }, false},
        {"the window shown by another caller", [](Fixture& f) { f.windows.show("A"); }, true},
        {"a file error", [](Fixture& f) { ui::showFileError(f.platform, "x.txt", ""); }, true},
        {"stopped with its windows", [](Fixture& f) { f.chain->stop(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // list stays 0, so the run begins at the first A step.
        f.a1 = f.a2 = f.b = 1;
        f.start();
        ASSERT_EQ(f.chain->waitingWindow(), "A");
        c.act(f);
        Fixture::pending();
        EXPECT_FALSE(f.chain->running());
        EXPECT_TRUE(f.allClear());
        EXPECT_EQ(f.windows.find(QStringLiteral("Banner")), nullptr);
        EXPECT_EQ(f.windows.find(QStringLiteral("A")) != nullptr, c.windowStays);
        // Still 1: the second A step was due when the run ended and got no window.
        EXPECT_EQ(f.made["A"], 1);
        EXPECT_EQ(f.windows.find(QStringLiteral("B")), nullptr);
        // A report that hands over later starts nothing.
        f.chain->next();
        Fixture::pending();
        EXPECT_EQ(f.made["A"], 1);
        EXPECT_EQ(f.windows.find(QStringLiteral("B")), nullptr);
    }
}

TEST(StepChain, AFailedStepWithoutWindowOpensNothingLater) {
    Fixture f;
    f.list = f.a1 = 1;
    // a1 is set as well, so A would open next if the failure did not stop the walk.
    f.listOk = false;
    f.start();
    EXPECT_EQ(f.listRuns, 1);
    EXPECT_TRUE(f.allClear());
    EXPECT_EQ(f.windows.find(QStringLiteral("A")), nullptr);
    EXPECT_EQ(f.windows.find(QStringLiteral("Banner")), nullptr);
}

TEST(StepChain, ResetClosesTheWindowAFailedStepLeft) {
    Fixture f;
    f.a1 = 1;
    f.start();
    ui::showFileError(f.platform, "x.txt", "");
    // Checked without pending(): the chain has stopped by the time showFileError() returns.
    EXPECT_FALSE(f.chain->running());
    ASSERT_NE(f.windows.find(QStringLiteral("A")), nullptr);
    f.chain->reset();
    Fixture::pending();
    EXPECT_EQ(f.windows.find(QStringLiteral("A")), nullptr);
    // A window the main menu took over in the meantime is left alone.
    f.a1 = 1;
    // No Banner this time; next() alone starts a new run after reset().
    f.chain->next();
    Fixture::pending();
    ui::showFileError(f.platform, "x.txt", "");
    // Comes after the run has ended, so it marks A as taken over. While the chain is still
    // waiting, the same call ends the run.
    f.windows.show(QStringLiteral("A"));
    f.chain->reset();
    Fixture::pending();
    EXPECT_NE(f.windows.find(QStringLiteral("A")), nullptr);
}
