#include "support/timediff_program.h"

#include <QDir>
#include <QFile>

namespace ondara::testing {

TimeDiffProgram::TimeDiffProgram(const std::string& folder, const timediff::TimeDiffProfile& profile)
    : oldFolder_(QDir::currentPath()) {
    EXPECT_TRUE(QDir::setCurrent(QFile::decodeName(folder.c_str()))) << folder;
    app_ = std::make_unique<timediff::TimeDiffApp>(platform, profile);
}

TimeDiffProgram::~TimeDiffProgram() {
    app_.reset();
    settle();
    QDir::setCurrent(oldFolder_);
}

void TimeDiffProgram::chooseArchive(const std::string& path) {
    platform.answerFile(QFile::decodeName(path.c_str()));
    click(QStringLiteral("Form1"), QStringLiteral("apri"));
}

}  // namespace ondara::testing
