/*
 * Exercises the Qt side of the platform layer against live Qt objects: text conversion, filter
 * translation, printing to PDF, the dialogs and program launching. Fonts and dialogs need a
 * running QApplication before these tests start. A dialog call blocks until its window closes, so
 * those tests first queue a callback through whenDialogShown; it runs inside the dialog's own
 * event loop, checks the window and closes it, which lets the call return its answer. The printing
 * tests hand the printer a ScriptedPlatform and count the messages it collects, and their files go
 * into temporary folders.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/cp1252.h"
#include "platform/qt_platform.h"
#include "support/scripted_platform.h"

using namespace ondara;
using ondara::platform::QtPrinter;
using ondara::platform::qtNameFilters;
using ondara::platform::Answer;
using ondara::platform::FontChoice;

// Builds the input byte by byte because a C string would end at the zero byte. The size is
// asserted before converting back, so each byte must have become exactly one UTF-16 unit.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
    QString text = fromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
}

TEST(Cp1252, AccentedLettersAndTheWindowsRange) {
    struct Case {
        const char* bytes;
        char16_t unicode;
    };
    // Bytes from 0x80 to 0x9F are where the code page parts from Latin-1: 0x80 becomes U+20AC,
    // while 0xE0 keeps its own number as U+00E0. A plain Latin-1 conversion would pass the first
    // four rows and fail on the fifth.
    for (const Case& c : {Case{"\xE0", u'\u00E0'}, {"\xE8", u'\u00E8'}, {"\xC9", u'\u00C9'}, {"\xF9", u'\u00F9'},
                          {"\x80", u'\u20AC'}, {"\x92", u'\u2019'}, {"\x96", u'\u2013'}, {"\x9C", u'\u0153'},
                          {"\x9F", u'\u0178'}, {"\x8A", u'\u0160'},
                          {"\x81", u'\u0081'}}) {  // unassigned: kept as its own code
        QString text = fromCp1252(c.bytes);
        ASSERT_EQ(text.size(), 1);
        // The inner cast matters where char is signed: 0xE0 would otherwise widen to a negative
        // int and print as ffffffe0.
        EXPECT_EQ(text[0].unicode(), c.unicode) << std::hex << static_cast<int>(static_cast<unsigned char>(c.bytes[0]));
        EXPECT_EQ(toCp1252(text), c.bytes);
    }
    // The spaces after the two hex escapes also end them, since an escape takes in every hex digit
    // that follows it.
    EXPECT_EQ(toCp1252(QStringLiteral("citt\u00E0 \u20AC 5")), "citt\xE0 \x80 5");
    // Each character without a code gives one question mark, so the length is kept and U+0100 is
    // not reduced to a plain A.
    EXPECT_EQ(toCp1252(QStringLiteral("\u4E2D\u0100")), "??");  // not in the code page
}

TEST(QtNameFilters, FromTheDialogFilterForm) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The input is a run of label and pattern pairs between bars, with the last bar optional, as
    // the fourth row shows. Semicolons between patterns become spaces and pairs are joined with
    // two semicolons. A pattern in capitals gains a lower-case twin, so *.CHS gives "*.CHS *.chs",
    // while *.txt and *.* stay single because their twin would be the same.
    for (const Case& c : {Case{"Tutti i file(*.CHS)|*.CHS|", "Tutti i file(*.CHS) (*.CHS *.chs)"},
                          {"Tutti i file(*.CHD)|*.CHD|", "Tutti i file(*.CHD) (*.CHD *.chd)"},
                          {"Testo|*.txt|Archivi|*.CHS;*.CHD|", "Testo (*.txt);;Archivi (*.CHS *.chs *.CHD *.chd)"},
                          {"Tutti|*.*", "Tutti (*.*)"},
                          {"", ""}}) {
        EXPECT_EQ(qtNameFilters(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    }
}

// With no printer on the system each job becomes a PDF file in the given
// folder, and one information box says where.
TEST(QtPrinterBackEnd, ColumnsUseTheClassicAverageWidth) {
    // The report's 142 columns must fit a portrait page: Times gives an
    // average of 821 units of its 2048 em, and so does the metric-compatible
    // face installed here. At a pixel size of 2048 a pixel is one unit.
    QFont f(QStringLiteral("TIMES NEW ROMAN"));
    f.setPixelSize(2048);
    QFontMetricsF fm(f);
    // The tolerance accepts 811 to 831 units, which leaves room for small differences between
    // metric-compatible faces. The family actually found is printed on failure, since a substitute
    // font is the likeliest cause.
    EXPECT_NEAR(platform::classicAverageCharWidth(fm), 821, 10) << QFontInfo(f).family().toStdString();
    // Qt's own average is larger for this face, so using it in place of the classic one would make
    // the 142 columns wider.
    EXPECT_LT(platform::classicAverageCharWidth(fm), fm.averageCharWidth());

    // A fixed-pitch face: every glyph is the average.
    QFont mono(QStringLiteral("COURIER NEW"));
    mono.setPixelSize(2048);
    QFontMetricsF fmm(mono);
    // With equal advances one letter can stand for the average, and the tolerance only absorbs
    // floating-point rounding.
    EXPECT_NEAR(platform::classicAverageCharWidth(fmm), fmm.horizontalAdvance(QLatin1Char('x')), 1e-6);
}

TEST(QtPrinterBackEnd, WithoutAPrinterWritesAPdf) {
    // The PDF route is taken only when the system has no default printer; with one, this test
    // would send real pages.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer: " << QPrinterInfo::defaultPrinter().printerName().toStdString();
    QTemporaryDir d;
    // This subfolder does not exist yet, so the printer has to create it before it can write.
    const QString folder = d.path() + "/stampe";
    // Declared before the printer, and therefore destroyed after it, because the printer reports
    // to it.
    ondara::testing::ScriptedPlatform notices;
    QtPrinter printer(notices, folder);

    QString why;
    ASSERT_TRUE(printer.beginJob(QStringLiteral("Classifica generale"), &why)) << why.toStdString();
    // The metrics read next belong to the current font and the open job, so both have to be in
    // place first.
    printer.setFont(QStringLiteral("TIMES NEW ROMAN"), 11, false, false);
    EXPECT_GT(printer.averageCharWidth(), 0);
    EXPECT_GT(printer.lineHeight(), 0);
    EXPECT_GT(printer.pageWidth(), 0);
    printer.drawText(0, 0, QStringLiteral("CLASSIFICA GENERALE"));
    printer.newPage();
    printer.setFont(QStringLiteral("COURIER NEW"), 10, true, true);
    printer.drawText(72, 72, QStringLiteral("pagina 2 \u00E0"));
    EXPECT_TRUE(notices.messages.empty());  // nothing said before the job ends
    printer.endJob();

    const QString pdf = printer.lastPdfPath();
    ASSERT_FALSE(pdf.isEmpty());
    // The slash keeps a neighbour whose name merely begins with "stampe" from passing.
    EXPECT_TRUE(pdf.startsWith(folder + "/"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file opens with this signature, so an empty or foreign file fails here.
    EXPECT_TRUE(f.readAll().startsWith("%PDF-"));
    ASSERT_EQ(notices.messages.size(), 1u);
    EXPECT_TRUE(notices.messages[0].text.contains(pdf));
    EXPECT_EQ(notices.messages[0].icon, platform::Icon::Information);

    // A second job never overwrites the first.
    ASSERT_TRUE(printer.beginJob(QStringLiteral("Classifica generale"), &why));
    printer.drawText(0, 0, QStringLiteral("ancora"));
    printer.endJob();
    EXPECT_NE(printer.lastPdfPath(), pdf);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);

    // An aborted job leaves no file and says nothing.
    ASSERT_TRUE(printer.beginJob(QStringLiteral("Interrotta"), &why));
    printer.drawText(0, 0, QStringLiteral("mai stampata"));
    printer.abortJob();
    // Two finished jobs left two files and two messages, and the aborted one must add to neither
    // count.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(notices.messages.size(), 2u);
}

TEST(QtPrinterBackEnd, AFolderThatCannotBeMadeFailsTheJob) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    ondara::testing::ScriptedPlatform notices;
    // /dev/null is not a directory, so nothing can be created beneath it even by root, whom a mere
    // lack of write permission would not stop.
    QtPrinter printer(notices, QStringLiteral("/dev/null/stampe"));
    QString why;
    EXPECT_FALSE(printer.beginJob(QStringLiteral("x"), &why));
    // The reason handed back is the bare folder path, not a sentence.
    EXPECT_EQ(why, QStringLiteral("/dev/null/stampe"));
    printer.drawText(0, 0, QStringLiteral("ignored"));  // no job: harmless
    printer.endJob();
    // Ending a job that never began must not announce a file.
    EXPECT_TRUE(notices.messages.empty());
}

namespace {
// Acts on the dialog of type D that the next call opens, once it is shown;
// act must close it.
template <class D>
void whenDialogShown(std::function<void(D*)> act) {
    // Kept on the heap because whenDialogShown returns before the first poll runs, and each timer
    // needs the function again to schedule the next try.
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [act, poll](int triesLeft) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A dialog may exist before it is on screen, so being visible is required as well as
            // being of type D. The return after act makes it run once at most.
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) {
                act(d);
                return;
            }
        }
        // The 200 retries at 10 ms apart allow about two seconds before the failure is recorded.
        if (triesLeft > 0) QTimer::singleShot(10, [poll, triesLeft] { (*poll)(triesLeft - 1); });
        else ADD_FAILURE() << "no dialog was shown";
    };
    // A zero timer does not fire here but when an event loop next runs, which is the one the
    // dialog call starts. This is why the helper has to be called before the dialog is opened.
    QTimer::singleShot(0, [poll] { (*poll)(200); });
}
}  // namespace

// The requests the windows make reach the Qt dialogs as asked: titles,
// filters, start folder, proposals and flags.
TEST(QtDialogs, FileDialogFollowsTheRequest) {
    using Kind = platform::FileDialogRequest::Kind;
    QTemporaryDir d;
    const QString existing = d.path() + "/PROVA.CHS";
    {
        // The open case accepts only an existing file, so the one it picks has to be on disk. The
        // inner scope closes it before any dialog looks at the folder.
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        platform::FileDialogRequest request;
        QFileDialog::AcceptMode acceptMode;
        QFileDialog::FileMode fileMode;
        bool confirmsOverwrite;  // save dialogs only
        QString proposedFile;  // file name shown at start, empty for none
        QString chosen;        // what the user picks
    };
    // The second row proposes "*.CHD", a pattern and not a name, so no proposed file is expected
    // from it. The names picked in the save rows do not exist in the folder, so accepting them
    // raises no overwrite question that would block the test.
    const std::vector<Case> cases = {
        {{Kind::Open, "APRI ARCHIVIO ESISTENTE", "Tutti i file(*.CHS)|*.CHS|", d.path(), {}, {}, true, false},
         QFileDialog::AcceptOpen, QFileDialog::ExistingFile, false, {}, existing},
        {{Kind::Save, "APRI ARCHIVIO NUOVO", "Tutti i file(*.CHD)|*.CHD|", d.path(), "*.CHD", {}, false, true},
         QFileDialog::AcceptSave, QFileDialog::AnyFile, true, {}, d.path() + "/NUOVO.CHD"},
        {{Kind::Save, "COPIA  ARCHIVIO", "Tutti i file(*.CHS)|*.CHS|", d.path(), "COPIA.CHS", "CHS", false, true},
         QFileDialog::AcceptSave, QFileDialog::AnyFile, true, d.path() + "/COPIA.CHS", d.path() + "/MIA.CHS"},
    };
    platform::QtPlatform qt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.title.toStdString());
        // Each request is cancelled first and then accepted, with the same checks on the dialog
        // both times.
        for (bool accept : {false, true}) {
            // Capturing by reference works because fileDialog below does not return until this
            // callback has closed the dialog, so the loop variables are still alive.
            whenDialogShown<QFileDialog>([&](QFileDialog* dlg) {
                EXPECT_EQ(dlg->windowTitle(), c.request.title);
                EXPECT_EQ(dlg->nameFilters(), qtNameFilters(c.request.filter).split(";;"));
                EXPECT_EQ(dlg->directory().absolutePath(), d.path());
                EXPECT_EQ(dlg->acceptMode(), c.acceptMode);
                EXPECT_EQ(dlg->fileMode(), c.fileMode);
                if (c.acceptMode == QFileDialog::AcceptSave) {
                    EXPECT_EQ(!dlg->testOption(QFileDialog::DontConfirmOverwrite), c.confirmsOverwrite);
                }
                EXPECT_EQ(dlg->defaultSuffix(), c.request.defaultExtension);
                if (!c.proposedFile.isEmpty()) {
                    // value(0) gives an empty string when nothing is selected, which fails the
                    // comparison where an index would go out of range.
                    EXPECT_EQ(dlg->selectedFiles().value(0), c.proposedFile);
                }
                if (accept) {
                    dlg->selectFile(c.chosen);
                    // QFileDialog makes accept protected, while QDialog has it public; the virtual
                    // call still reaches the file dialog's version.
                    static_cast<QDialog*>(dlg)->accept();
                } else {
                    dlg->reject();
                }
            });
            std::optional<QString> got = qt.fileDialog(c.request);
            if (accept) {
                ASSERT_TRUE(got);
                EXPECT_EQ(*got, c.chosen);
            } else {
                EXPECT_FALSE(got);
            }
        }
    }
}

TEST(QtDialogs, FontDialogStartsOnTheGivenFontAndCancelGivesNothing) {
    platform::QtPlatform qt;
    const FontChoice start{QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
    whenDialogShown<QFontDialog>([](QFontDialog* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "CARATTERI STAMPA");
        EXPECT_TRUE(dlg->testOption(QFontDialog::ScalableFonts));
        // The requested family may not be installed, so the expected name is the one Qt resolves
        // it to on this machine.
        EXPECT_EQ(dlg->currentFont().family(), QFontInfo(QFont(QStringLiteral("TIMES NEW ROMAN"))).family());
        EXPECT_EQ(dlg->currentFont().pointSizeF(), 11);
        dlg->reject();
    });
    EXPECT_FALSE(qt.fontDialog(QStringLiteral("CARATTERI STAMPA"), start));

    // Starts from the resolved family so that the name read back can match it exactly. Family,
    // size and weight all differ from start, so returning the initial font would be noticed.
    QFont mono(QFontInfo(QFont(QStringLiteral("COURIER NEW"))).family());
    mono.setPointSizeF(9);
    mono.setBold(true);
    whenDialogShown<QFontDialog>([&](QFontDialog* dlg) {
        dlg->setCurrentFont(mono);
        static_cast<QDialog*>(dlg)->accept();
    });
    std::optional<FontChoice> got = qt.fontDialog(QStringLiteral("CARATTERI STAMPA"), start);
    ASSERT_TRUE(got);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(*got, (FontChoice{mono.family(), 9, true, false}));
}

TEST(QtDialogs, MessageBoxFollowsTheRequest) {
    using platform::Buttons;
    using platform::Icon;
    struct Case {
        platform::MessageRequest request;
        QMessageBox::Icon icon;
        QList<QMessageBox::StandardButton> buttons;
        QMessageBox::StandardButton defaultButton, clicked;
        Answer answer;
    };
    // The second row clicks Yes while the default is No, so the answer has to follow the click and
    // not the default button.
    const std::vector<Case> cases = {
        {{"L' archivio barche e' vuoto", Buttons::Ok, Icon::None, Answer::Ok, {}},
         QMessageBox::NoIcon, {QMessageBox::Ok}, QMessageBox::Ok, QMessageBox::Ok, Answer::Ok},
        {{"Azzerare?", Buttons::YesNo, Icon::Question, Answer::No, "ATTENZIONE"},
         QMessageBox::Question, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No, QMessageBox::Yes, Answer::Yes},
        {{"Cambiare?", Buttons::OkCancel, Icon::Warning, Answer::Cancel, {}},
         QMessageBox::Warning, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel, QMessageBox::Cancel,
         Answer::Cancel},
        {{"Fatto", Buttons::Ok, Icon::Information, Answer::Ok, {}},
         QMessageBox::Information, {QMessageBox::Ok}, QMessageBox::Ok, QMessageBox::Ok, Answer::Ok},
    };
    platform::QtPlatform qt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.text.toStdString());
        whenDialogShown<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->text(), c.request.text);
            // A request without a title falls back to the application name.
            EXPECT_EQ(box->windowTitle(), c.request.title.isEmpty() ? QApplication::applicationName() : c.request.title);
            EXPECT_EQ(box->icon(), c.icon);
            QList<QMessageBox::StandardButton> shown;
            for (QAbstractButton* b : box->buttons()) shown << box->standardButton(b);
            // Both lists are sorted so that only the set of buttons counts, not the order in which
            // the box returns them.
            std::sort(shown.begin(), shown.end());
            QList<QMessageBox::StandardButton> expected = c.buttons;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
            // The cast gives both sides the same pointer type for the comparison.
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.defaultButton));
            // The click closes the box and so lets the message call below return.
            box->button(c.clicked)->click();
        });
        EXPECT_EQ(qt.message(c.request), c.answer);
    }
}

// The program runs in the folder it was given and the call does not wait
// for it: the script is still waiting for a file the test makes only after
// the call returned.
TEST(QtPlatformStart, StartsInItsFolderWithoutWaiting) {
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(QStringLiteral("prog"));
    const QString folder = root + QStringLiteral("/prog");
    const QString script = folder + QStringLiteral("/prova");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The folder is written under a temporary name and then renamed, so cwd.txt appears only
        // once it is complete. The loop gives up after 200 sleeps of 0.05 s, about ten seconds, so
        // the script ends even if the test stops early; finished is written only when go was
        // found.
        f.write("#!/bin/sh\n"
                "pwd > cwd.tmp && mv cwd.tmp cwd.txt\n"
                "i=0; while [ ! -f go ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                "[ -f go ] && echo ok > finished\n");
        f.close();
        // A file made through QFile has no execute bit, and the script is started by its own path.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString before = QDir::currentPath();
    platform::QtPlatform qt;
    ASSERT_TRUE(qt.startProgram(script, folder));
    // The folder is for the new program alone; the caller's current folder has to stay as it was.
    EXPECT_EQ(QDir::currentPath(), before);
    // The script cannot write this file before go exists, so a call that waited for the script's
    // end would have returned only after the loop gave up.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/finished")));
    {
        QFile go(folder + QStringLiteral("/go"));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    }
    auto waitFor = [](const QString& path) {
        // Allows up to 200 waits of 25 ms, about five seconds, and looks once more before
        // answering.
        for (int i = 0; i < 200 && !QFile::exists(path); ++i) QThread::msleep(25);
        return QFile::exists(path);
    };
    ASSERT_TRUE(waitFor(folder + QStringLiteral("/finished")));
    ASSERT_TRUE(waitFor(folder + QStringLiteral("/cwd.txt")));
    QFile cwd(folder + QStringLiteral("/cwd.txt"));
    ASSERT_TRUE(cwd.open(QIODevice::ReadOnly));
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, and trimmed drops the newline that pwd adds.
    EXPECT_EQ(QDir(QString::fromLocal8Bit(cwd.readAll().trimmed())).canonicalPath(), QDir(folder).canonicalPath());

    // The folder is a good one here, so the refusal comes from the missing program.
    EXPECT_FALSE(qt.startProgram(root + QStringLiteral("/nessuno"), folder));
}
