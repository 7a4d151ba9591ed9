// Without a printer each job becomes a PDF; a run of several jobs says
// where they went in one box at its end.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/qt_platform.h"

namespace ondara::platform {
namespace {

// Records the text of each message and answers Ok at once, so no modal box opens to block the
// test. The printer obtained from this same object reports through the override.
class NoticePlatform : public QtPlatform {
public:
    using QtPlatform::QtPlatform;
    Answer message(const MessageRequest& r) override {
        notices << r.text;
        return Answer::Ok;
    }
    QStringList notices;
};

// A failed ASSERT leaves only this helper, not the calling test. Passing null for the reason is
// allowed when the caller does not want it.
void printOne(Printer& p, const QString& name) {
    ASSERT_TRUE(p.beginJob(name, nullptr));
    p.setFont(QStringLiteral("TIMES NEW ROMAN"), 11, false, false);
    p.drawText(0, 0, name);
    p.endJob();
}

TEST(PrintNoticeBatch, OneBoxForTheWholeRunNamingEveryFile) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir dir;
    NoticePlatform platform(dir.path());
    {
        // The batch holds the notices back while it lives, and the end of this scope releases them
        // as one box.
        PrintNoticeBatch batch(platform.printer());
        printOne(platform.printer(), QStringLiteral("UNO"));
        printOne(platform.printer(), QStringLiteral("DUE"));
        printOne(platform.printer(), QStringLiteral("TRE"));
        EXPECT_TRUE(platform.notices.isEmpty());
    }
    ASSERT_EQ(platform.notices.size(), 1);
    const QStringList lines = platform.notices[0].split('\n');
    // One heading and three full paths, one to a line.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Nessuna stampante: le stampe sono state salvate in");
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(QFileInfo::exists(lines[i])) << lines[i].toStdString();

    // A job on its own still says it at once.
    printOne(platform.printer(), QStringLiteral("QUATTRO"));
    ASSERT_EQ(platform.notices.size(), 2);
    EXPECT_TRUE(platform.notices[1].startsWith("Nessuna stampante: la stampa e' stata salvata in\n"));
}

TEST(PrintNoticeBatch, ALongRunNamesItsFolderAndItsFirstAndLastFile) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir dir;
    NoticePlatform platform(dir.path());
    {
        PrintNoticeBatch batch(platform.printer());
        // Three files were still listed one by one; with twelve the box switches to a summary of
        // folder, first and last file.
        for (int i = 1; i <= 12; ++i) printOne(platform.printer(), QStringLiteral("BARCA%1").arg(i));
    }
    ASSERT_EQ(platform.notices.size(), 1);
    const QStringList lines = platform.notices[0].split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Nessuna stampante: le 12 stampe sono state salvate nella cartella");
    EXPECT_TRUE(QFileInfo(lines[1]).isDir()) << lines[1].toStdString();
    ASSERT_TRUE(lines[2].startsWith("da ") && lines[3].startsWith("a "));
    // The offsets skip the prefixes: three characters for "da " and two for "a ". What remains is
    // a bare file name, joined here to the folder line.
    EXPECT_TRUE(QFileInfo::exists(lines[1] + '/' + lines[2].mid(3)));
    EXPECT_TRUE(QFileInfo::exists(lines[1] + '/' + lines[3].mid(2)));
    EXPECT_NE(lines[2].mid(3), lines[3].mid(2));
}

}  // namespace
}  // namespace ondara::platform
