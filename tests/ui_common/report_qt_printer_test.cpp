/*
 * Prints reports through the real Qt back end and checks the PDF it writes, as well as the place
 * of each drawn text. PdfPlatform puts a Spy between the report and the Qt printer; the spy passes
 * each call on and notes what drawText receives. Both tests skip themselves when a default printer
 * is installed, so that nothing goes to paper.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/qt_platform.h"
#include "ui_common/report_page.h"

using namespace ondara;
using namespace ondara::ui;

namespace {

// The Qt printer, with its message boxes recorded instead of shown and
// every drawn item noted with the average width in force then.
class PdfPlatform : public platform::QtPlatform {
public:
    // The qualified call reaches the base class's printer. The plain name would pick the override
    // below, which returns the spy that is still being built.
    explicit PdfPlatform(const QString& folder) : QtPlatform(folder), spy_(QtPlatform::printer()) {}
    // Answering at once keeps the test from waiting for someone to close a box.
    platform::Answer message(const platform::MessageRequest& r) override {
        messages << r.text;
        return platform::Answer::Ok;
    }
    platform::Printer& printer() override { return spy_; }

    struct Drawn {
        double x;
        double width;
        QString text;
    };
    class Spy : public platform::Printer {
    public:
        explicit Spy(platform::Printer& p) : p_(p) {}
        bool beginJob(const QString& n, QString* e) override { return p_.beginJob(n, e); }
        void setFont(const QString& n, double s, bool b, bool i) override { p_.setFont(n, s, b, i); }
        double averageCharWidth() const override { return p_.averageCharWidth(); }
        double lineHeight() const override { return p_.lineHeight(); }
        double pageWidth() const override { return p_.pageWidth(); }
        double pageHeight() const override { return p_.pageHeight(); }
        void drawText(double x, double y, const QString& t) override {
            // The width is noted at the moment of drawing because later font changes alter it, and
            // the column check needs the value that placed this text.
            drawn.push_back({x, p_.averageCharWidth(), t});
            p_.drawText(x, y, t);
        }
        void newPage() override { p_.newPage(); }
        void endJob() override { p_.endJob(); }
        void abortJob() override { p_.abortJob(); }
        std::vector<Drawn> drawn;

    private:
        platform::Printer& p_;
    };

    // This goes round the spy, which has no lastPdfPath(). The cast relies on the base platform's
    // printer being a QtPrinter.
    platform::QtPrinter& qtPrinter() { return static_cast<platform::QtPrinter&>(QtPlatform::printer()); }
    Spy spy_;
    QStringList messages;
};

int pdfPages(const QString& path) {
    QFile f(path);
    // -1 cannot be mistaken for a page count, so an unreadable file fails the comparison.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 turns each byte into one character, so the binary parts of the PDF do not disturb
    // the search.
    QString pdf = QString::fromLatin1(f.readAll());
    // The lookahead rejects a letter after "/Page", so the "/Type /Pages" node of the page tree is
    // not counted as a page.
    return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

}  // namespace

TEST(QtPrinterBackEnd, WritesAPdfWithTheReportsPages) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is installed";
    QTemporaryDir dir;
    PdfPlatform platform(dir.path());
    {
        PrintedReport page(platform, "classifica");
        ASSERT_TRUE(page.begin());
        page.printFontSetup({QStringLiteral("DejaVu Serif"), 11, false, false});
        page.setColumnBlock(142, {{6, "N.Vel"}, {25, "Nome Yacht"}, {123, "Punti"}});
        // The title is printed at 11 + 10 = 21 points. The next step counts from 11 again, so the
        // column block and the rows have 9.
        page.fontStep(10);
        page.tabColumn(16).text("CLASSIFICA  I R C  TIME/TIME").endLine();
        page.fontStep(-2);
        page.columnBlock();
        page.startRows(50);
        for (int i = 1; i <= 120; ++i) {
            // The literal is split after \xD2 because C is a hexadecimal digit too, and the escape
            // would otherwise swallow the letters that follow.
            page.tabColumn(1).number(i).tabColumn(6).text("ITA 1234").tabColumn(25).text("SCIR\xD2" "CCO").tabColumn(123)
                .text(pointsFormat(i * 1.5)).endLine();
            page.pageBreak();
        }
        page.end();
    }
    QString path = platform.qtPrinter().lastPdfPath();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(dir.path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    // Rows 1-49, 50-98, 99-120.
    EXPECT_EQ(pdfPages(path), 3);
    // One message is expected for the whole job, and it must tell the user where the PDF is.
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].contains(path));
}

TEST(QtPrinterBackEnd, TabsFollowTheAverageWidthOfTheCurrentFont) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is installed";
    QTemporaryDir dir;
    PdfPlatform platform(dir.path());
    PrintedReport page(platform, "colonne");
    ASSERT_TRUE(page.begin());
    page.printFontSetup({QStringLiteral("DejaVu Serif"), 11, false, false});
    page.tabColumn(10).text("A").endLine();
    page.fontStep(11);  // 22 points
    page.tabColumn(10).text("B").endLine();
    page.setBold(true);
    page.tabColumn(10).text("C").endLine();
    page.end();

    const auto& d = platform.spy_.drawn;
    ASSERT_EQ(d.size(), 3u);
    // Column 10 starts nine average widths from the left. Each text is checked with its own width,
    // so one that kept the width of an earlier font would miss its place.
    for (const auto& it : d) EXPECT_NEAR(it.x, 9 * it.width, 1e-9) << it.text.toStdString();
    EXPECT_GT(d[0].width, 0);
    // Doubling the size from 11 to 22 should about double the width; the tolerance leaves room
    // because real font metrics need not scale exactly.
    EXPECT_NEAR(d[1].width / d[0].width, 2.0, 0.15);
    EXPECT_NE(d[2].width, d[1].width);
}
