/*
 * Runs RunOutput through its life: begin(), writing to page(), then finish() to keep the result or
 * drop() to discard it. The flag in the constructor chooses a text file when true and a print job
 * when false, and both targets are tested for a dropped run and for a failed begin().
 */
#include "ui_common/run_frame.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace ondara::ui {
namespace {

TEST(RunOutput, ADroppedRunLeavesNoFileAndNoJob) {
    QTemporaryDir dir;
    testing::ScriptedPlatform platform;
    const QString path = dir.filePath(QStringLiteral("webcld1.txt"));
    {
        RunOutput web(platform, true, "webcld1.txt", QStringLiteral("X"), dir.path().toStdString());
        ASSERT_TRUE(web.begin());
        web.page().text("riga").endLine();
        EXPECT_TRUE(QFile::exists(path));
        web.drop();
        // This is checked while `web` still exists, so the removal is the work of drop() itself
        // and not of the destructor.
        EXPECT_FALSE(QFile::exists(path));
    }
    RunOutput paper(platform, false, "", QStringLiteral("CLASSIFICA"));
    ASSERT_TRUE(paper.begin());
    paper.page().text("riga").endLine();
    paper.drop();
    EXPECT_TRUE(platform.printerDevice.jobs.empty());

    // The same name is used again after the drop. The line is left open on purpose: finish() must
    // still give it its line end.
    RunOutput done(platform, true, "webcld1.txt", QStringLiteral("X"), dir.path().toStdString());
    ASSERT_TRUE(done.begin());
    done.page().text("riga");
    ASSERT_TRUE(done.finish());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("riga\r\n"));
}

TEST(RunOutput, AFailedBeginIsShown) {
    testing::ScriptedPlatform platform;
    platform.printerDevice.failNextBegin = true;
    RunOutput paper(platform, false, "", QStringLiteral("CLASSIFICA"));
    EXPECT_FALSE(paper.begin());
    EXPECT_FALSE(platform.lastMessage().isEmpty());
    // The folder does not exist, so opening fails. The message must name the file, which also
    // tells it from the printer's message before it.
    RunOutput web(platform, true, "x.txt", QStringLiteral("X"), "/nonexistent/folder");
    EXPECT_FALSE(web.begin());
    EXPECT_TRUE(platform.lastMessage().contains(QStringLiteral("x.txt")));
}

}  // namespace
}  // namespace ondara::ui
