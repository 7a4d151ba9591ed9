/*
 * Sets up a calculator in its test folder and feeds its file dialog.
 */
#include "support/timediff_program.h"

#include <QDir>
#include <QFile>

namespace ondara::testing {

TimeDiffProgram::TimeDiffProgram(const std::string& folder, const timediff::TimeDiffProfile& profile)
    : CurrentFolder(QFile::decodeName(folder.c_str())), AppDriver(profile) {
    EXPECT_TRUE(QDir::current() == QDir(QFile::decodeName(folder.c_str()))) << folder;
}

void TimeDiffProgram::chooseArchive(const std::string& path) {
    // Queued before the click, because the click itself opens the dialog and takes the answer.
    platform.answerFile(QFile::decodeName(path.c_str()));
    click(QStringLiteral("Form1"), QStringLiteral("apri"));
}

}  // namespace ondara::testing
