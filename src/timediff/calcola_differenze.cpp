/*
 * Prints, for one chosen boat or for each boat in the archive, a table of its time differences
 * against the others under a row of hypotheses. The run loads the boats once, copies them into the
 * shared state's key tables, picks the reference boats, and then builds and prints one separate
 * document per reference. The application's profile decides between time and distance, supplying
 * the rule, titles and columns, so both public entry points share one routine. Banner and busy
 * pointer are tied to an object's lifetime, which lets the routine return early at any step.
 */
#include "timediff/calcola_differenze.h"

#include "archive/text.h"
#include "timediff/timediff_app.h"
#include "ui_common/banner.h"

namespace ondara::timediff {

namespace {

constexpr int kRule = 118;
const char* const kDifferences = "DFFERENZE DI TEMPO IN MINUTI E SECONDI";

// Shared by the first page and the head of later pages, so the separator at column 68 lines up on
// both.
void differencesHead(ui::ReportPage& page) {
    page.tabColumn(68).text("|").tabColumn(70).text(kDifferences).endLine();
    page.tabColumn(68).text("|").endLine();
}

// Shows the banner and the busy pointer for as long as it lives.
class RunSigns {
public:
    explicit RunSigns(TimeDiffApp& app) : app_(app) {
        // If the window shown is not a banner the cast gives null and only the busy pointer is
        // set.
        if (auto* b = qobject_cast<ui::Banner*>(app_.windows().show(QStringLiteral("Form20")))) b->showNow();
        setBusy(true);
    }
    ~RunSigns() {
        setBusy(false);
        // The window is looked up again by name instead of through a kept pointer, so a banner
        // that has gone in the meantime is simply skipped.
        if (QWidget* w = app_.windows().find(QStringLiteral("Form20"))) w->close();
    }
    void setBusy(bool busy) {
        // Repeated calls with the same value do nothing, so the destructor may switch off a
        // pointer that was already switched off for the question box.
        if (busy == busy_) return;
        busy_ = busy;
        app_.platform().setBusy(busy);
    }

private:
    TimeDiffApp& app_;
    bool busy_ = false;
};

void fillKeyTables(TimeDiffState& s, const BoatTables& t) {
    // Slots count from 1, so slot 0 is not touched here. Three boats fill 1 to 3 and the end key
    // goes into 4.
    std::size_t slot = 1;
    for (const Slot& b : t.boats) {
        s.BoatKeys[slot] = b.key;
        s.BoatNames[slot] = b.yachtName;
        s.BoatRatings[slot] = b.rating;
        ++slot;
    }
    // Slots beyond the end key are not cleared and may still hold entries of an earlier, longer
    // list, so readers must stop at this key. The tables need room for one slot more than the
    // boats.
    s.BoatKeys[slot] = TableEndKey;
}

QString documentName(const Slot& reference) {
    return QStringLiteral("DIFFERENZE ") + QString::fromLatin1(trim(reference.nation + " " + reference.sailNumber).c_str());
}

void calcola(TimeDiffApp& app) {
    TimeDiffState& s = app.state();
    const TimeDiffProfile& p = app.profile();
    platform::Platform& platform = app.platform();
    const HypothesisSet hyp = p.rule == Rule::TimeOnTime ? durationHypotheses(s.FirstHours, s.FirstMinutes)
                                                         : distanceHypotheses(s.FirstMiles);
    // Without a printer the PDF files of the run are named in one box, after
    // the banner and the busy pointer have gone (the batch outlives the signs).
    platform::PrintNoticeBatch batch(platform.printer());
    RunSigns signs(app);

    const BoatTables tables = loadBoatTables(s.archive, p.cut);
    switch (tables.status) {
        case BoatTables::Status::Ok: break;
        case BoatTables::Status::ReadError: app.fileError(s.archive.path(), tables.error); return;
        case BoatTables::Status::Defective: platform.inform(p.endOfFileMessage); return;
    }
    // Filled before the reference is chosen, so the state holds the new tables even if the user
    // then cancels or the sail is not found.
    fillKeyTables(s, tables);

    std::vector<std::size_t> references;
    if (s.OneBoat == 1) {
        const std::optional<std::size_t> r = findSlot(tables, s.SailKey);
        if (!r) {
            platform.inform(QStringLiteral("ERRORE NUM. VELA"));
            return;
        }
        references.push_back(*r);
    } else {
        // The busy pointer is taken off while the question waits for an answer and put back only
        // on OK; on any other answer the destructor closes the banner.
        signs.setBusy(false);
        const platform::Answer a =
            platform.ask(QStringLiteral("L' OPERAZIONE RICHIEDE UN CERTO TEMPO, VUOI PROSEGUIRE?"),
                         platform::Buttons::OkCancel, platform::Icon::Information, platform::Answer::Ok);
        if (a != platform::Answer::Ok) return;
        signs.setBusy(true);
        // References are indexes into tables.boats, taken in loaded order, so the documents come
        // out in that order.
        for (std::size_t i = 0; i < tables.boats.size(); ++i) references.push_back(i);
    }

    const std::string eventName = s.HeaderBuffer.eventName;
    for (std::size_t r : references) {
        const DifferenceTable table = buildTable(p.rule, tables, r, hyp);
        ui::PrintedReport page(platform, documentName(table.reference));
        // A document that cannot be begun ends the whole run, not just this boat; those printed
        // before it stand.
        if (!page.begin()) return;
        timeDifferencePrint(page, p, eventName, table, s.PrintFont);
        page.end();
    }
}

}  // namespace

void CalcolaDifferenze(TimeDiffApp& app) { calcola(app); }
void CalcolaDifferenzeDistanza(TimeDiffApp& app) { calcola(app); }

void timeDifferencePrint(ui::ReportPage& page, const TimeDiffProfile& profile, const std::string& eventName,
                         const DifferenceTable& table, const platform::FontChoice& printFont) {
    const Slot& ref = table.reference;
    page.printFontSetup(printFont, 10);
    page.emptyLines(2);
    page.tabColumn(15).text("CALCOLO  DIFFERENZA  TEMPI").endLine();
    page.tabColumn(15).text(std::string(26, '=')).endLine();

    // Steps count from the print font's size: the heading stood at size + 10, this part is at size
    // + 2, and the table at the plain size.
    page.fontStep(2);
    page.tabColumn(33).text(padText(eventName, 30)).endLine();
    page.endLine();

    // Bold for the boat line only, whatever the print font says.
    page.setBold(true);
    page.tabColumn(5).text("YACHT :" + std::string(4, ' ') + ref.nation + "  " + ref.sailNumber + std::string(5, ' ') +
                           ref.yachtName);
    page.tabColumn(88).text(profile.ratingTitle + "   " + ref.rating).endLine();
    page.setBold(false);
    page.ruleLine(kRule);

    page.fontStep(0);
    page.tabColumn(68).text("|").tabColumn(profile.hypothesisColumn).text(profile.hypothesisTitle).endLine();
    page.tabColumn(3).text("N. Vela").tabColumn(20).text("Nome Yacht").tabColumn(56).text(profile.ratingColumn);
    page.tabColumn(68).text("|");
    // Headings start at 70 and stand 10 columns apart, so the third is at 90; the row loop below
    // uses the same formula and must change with it.
    for (int i = 0; i < Hypotheses; ++i) page.tabColumn(70 + 10 * i).text(table.headings[i]);
    page.endLine();
    page.ruleLine(kRule);
    differencesHead(page);

    // Set after the first page's heads are printed, so it serves the pages that follow. They
    // repeat the differences title but not the column titles.
    page.setPageHead([](ui::ReportPage& pg) {
        pg.emptyLines(2);
        differencesHead(pg);
    });
    page.startRows(ui::linesPerPageFor(ui::ReportKind::TimeDifference, ui::RatingRule::TimeOnTime, printFont.size));
    // Keeps the first row directly under the heads. For later rows newPage is reached only when
    // pageBreak did not turn the page, so one row cannot turn it twice.
    bool first = true;
    for (const TableRow& row : table.rows) {
        // The page turns before a row, so the last page is never one of
        // heads alone; a page that runs out of paper first turns as well.
        if (!first && !page.pageBreak() && !page.roomForLine()) page.newPage();
        first = false;
        page.tabColumn(3).text(row.nation).tabColumn(8).text(row.sailNumber).tabColumn(20).text(row.yachtName);
        page.tabColumn(56).text(row.rating).tabColumn(68).text("|");
        for (int i = 0; i < Hypotheses; ++i) page.tabColumn(70 + 10 * i).text(row.values.differences[i]);
        // Column 120 lies just to the right of the 118-column rule, so the word stands outside the
        // table proper.
        if (!row.values.word.empty()) page.tabColumn(120).text(row.values.word);
        page.endLine();
    }
}

}  // namespace ondara::timediff
