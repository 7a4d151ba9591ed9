/*
 * Builds the key-sorted list of participants, shows it in pages, prints or writes it, and prints
 * the blank arrival sheet. buildParticipantList keeps only keys and record numbers, so
 * drawListPage and stampaElencoReale fetch each boat again by its number as they need it. The
 * arrival sheet does not use that list: it scans the archive itself and takes the boats in the
 * order of the scan.
 */
#include "realtime/real_lists.h"

#include <algorithm>
#include <memory>

#include "archive/result_codes.h"
#include "archive/text.h"
#include "ui_common/arrival_sheet.h"
#include "ui_common/file_error.h"
#include "ui_common/run_frame.h"

namespace ondara::realtime {

namespace {

const std::string kTitle = " ELENCO   PARTECIPANTI";
constexpr int kRule = 132;

const std::vector<ui::ColumnTitle> kColumns = {
    {4, "N.Vel."}, {19, "Nome  Scafo"}, {60, "Nome Skipper/Equipaggio"}, {103, "Circolo"}};

// The file version writes its title once and returns early, so the head for later pages is set up
// on paper only.
void listHead(ui::ReportPage& page, const RealEventHeader& h, const platform::FontChoice& font) {
    page.setColumnBlock(kRule, kColumns);
    if (!page.paper()) {
        page.tabColumn(10).text(kTitle).endLine();
        page.tabColumn(10).text(std::string(23, '=')).endLine();
        page.endLine();
        page.tabColumn(1).text(padText(h.organizingClub, 25)).endLine();
        page.tabColumn(1).text(padText(h.eventName, 30));
        // The heat text shares the line of the event name, so the line is closed whether or not
        // there is a heat.
        if (h.heatNumber >= 1) page.tabColumn(40).text(realHeatText(h));
        page.endLine();
        page.endLine();
        page.columnBlock();
        return;
    }
    realPaperTitle(page, h, font, {1, 51, 88, 21, kTitle, -1});
    // Later pages set the rules in by three columns, two empty lines under.
    page.setPageHead([](ui::ReportPage& p) {
        // The page head runs after listHead has returned. It captures nothing and uses only
        // file-level constants, so no reference can go stale.
        const std::string rule(kRule, '=');
        p.tabColumn(4).text(rule).endLine();
        for (const ui::ColumnTitle& c : kColumns) p.tabColumn(c.column).text(c.text);
        p.endLine();
        p.tabColumn(4).text(rule).endLine();
        p.emptyLines(2);
    });
}

// Anything but Ok, a short read included, is shown as a file error and returns false; out is then
// left as it was.
bool readBoatAt(platform::Platform& platform, const RecordFile& archive, int n, RealBoatRec& out) {
    std::string raw;
    if (archive.readRecord(n, raw) == ReadStatus::Ok) {
        out = RealBoatRec::decode(raw);
        return true;
    }
    ui::showFileError(platform, archive.path(), archive.lastError());
    return false;
}

}  // namespace

void sortListSlots(ParticipantList& list) {
    // Key and record number are paired for the sort, so that they cannot come apart when slots
    // change places.
    std::vector<std::pair<std::string, int>> entries;
    for (int i = 0; i < list.size(); ++i)
        entries.push_back({list.keys[static_cast<std::size_t>(i)], list.recNos[static_cast<std::size_t>(i)]});
    // key(p) <= key(q), the bytes compared as unsigned.
    exchangeSortBy(entries, [](const auto& p, const auto& q) {
        // "Not q before p" means p <= q, which is also true for equal keys. The exchange sort can
        // work with that, but std::sort could not, as it needs a strict order. The casts matter
        // where char is signed: an accented letter's byte would be negative there and sort ahead
        // of the plain letters.
        return !std::lexicographical_compare(q.first.begin(), q.first.end(), p.first.begin(), p.first.end(),
                                             [](char x, char y) {
                                                 return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                             });
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        list.keys[i] = entries[i].first;
        list.recNos[i] = entries[i].second;
    }
}

// Boats the scan returned are listed even when it failed or found damage, so callers must look at
// the flags before trusting the list to be complete.
ListBuild buildParticipantList(const RecordFile& archive) {
    ListBuild build;
    RealBoatScan scan = scanRealBoats(archive);
    build.damaged = scan.damaged;
    build.readFailed = scan.failed();
    build.error = scan.error;
    for (const RealScannedBoat& b : scan.boats) {
        build.list.keys.push_back(b.rec.key());
        build.list.recNos.push_back(b.recNo);
    }
    sortListSlots(build.list);
    return build;
}

// The cursor must not be negative and is carried by the caller from page to page. With 30 boats
// the first page draws 22 rows and leaves it at 22; the second draws 8, leaves it at 30 and sets
// atEnd.
ListPageDrawn drawListPage(ui::ReportPage& page, const ParticipantList& list, int& cursor,
                           const std::function<bool(int recNo, RealBoatRec& out)>& read) {
    ListPageDrawn drawn;
    page.emptyLines(7);
    page.tabColumn(3).text("Num. Velic").tabColumn(18).text("Scafo").tabColumn(51).text("Skipper/timoniere");
    page.tabColumn(87).text("Circolo").endLine();
    page.tabColumn(1).text(std::string(134, '-')).endLine();
    page.endLine();
    while (drawn.rows < ListPageRows) {
        if (cursor >= list.size()) {
            drawn.atEnd = true;
            break;
        }
        RealBoatRec b;
        // A failed read leaves the cursor on the same slot and atEnd false; fewer than 22 rows
        // without atEnd therefore means a read failed.
        if (!read(list.recNos[static_cast<std::size_t>(cursor)], b)) break;
        page.tabColumn(3).text(b.nation + " " + b.sailNumber).tabColumn(18).text(b.hullName);
        page.tabColumn(51).text(b.skipperName).tabColumn(87).text(b.club).endLine();
        ++cursor;
        ++drawn.rows;
    }
    return drawn;
}

RealReportResult stampaElencoReale(platform::Platform& platform, const RecordFile& archive,
                                   const ParticipantList& list, const RealReportRequest& request) {
    RealEventHeader h;
    // Any result but Done is passed straight on, before any output exists.
    if (const RealReportResult r = readReportHeader(platform, archive, h); r != RealReportResult::Done) return r;
    // Every slot is read before a line goes out.
    std::vector<RealBoatRec> boats(static_cast<std::size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i)
        if (!readBoatAt(platform, archive, list.recNos[static_cast<std::size_t>(i)], boats[static_cast<std::size_t>(i)]))
            return RealReportResult::FileError;

    ui::RunOutput out(platform, request.web, RealListWebFile, QStringLiteral("ELENCO PARTECIPANTI"), request.webFolder);
    if (!out.begin()) return RealReportResult::OutputFailed;
    if (request.started) request.started();
    ui::ReportPage& page = out.page();
    listHead(page, h, request.printFont);
    page.startRows(
        ui::linesPerPageFor(ui::ReportKind::RealParticipantList, ui::RatingRule::TimeOnTime, request.printFont.size));
    for (const RealBoatRec& b : boats) {
        page.tabColumn(2).text(b.nation).tabColumn(9).text(b.sailNumber).tabColumn(19).text(b.hullName);
        page.tabColumn(60).text(b.skipperName).tabColumn(103).text(b.club).endLine();
        page.pageBreak();
    }
    page.endLine();
    page.tabColumn(10).text("TOTALE IMBARCAZIONI  ").number(list.size()).endLine();
    page.endLine();
    // A failure at the end counts as FileError, whereas one at the beginning is OutputFailed.
    if (!out.finish()) return RealReportResult::FileError;
    return RealReportResult::Done;
}

QString arrivalSheetDamaged() { return QStringLiteral("ERRORE FILE BARCHE"); }

// The job is begun before the archive is read, so if printing cannot start the scan is spared.
// Every later way out must close the job, with abort or with end.
RealReportResult realArrivalSheet(platform::Platform& platform, const RecordFile& archive) {
    ui::PrintedReport paper(platform, QStringLiteral("ELENCO PER ARRIVI"));
    if (!paper.begin()) return RealReportResult::OutputFailed;
    RealBoatScan scan = scanRealBoats(archive);
    if (scan.failed() || scan.damaged) {
        // The job is aborted before the message appears. A read error takes precedence over
        // damage, both in the message and in the result.
        paper.abort();
        if (scan.failed())
            ui::showFileError(platform, archive.path(), scan.error);
        else
            platform.inform(arrivalSheetDamaged());
        return scan.failed() ? RealReportResult::FileError : RealReportResult::Damaged;
    }
    std::vector<ui::ArrivalSheetRow> rows;
    for (const RealScannedBoat& b : scan.boats) rows.push_back({b.rec.nation + " " + b.rec.sailNumber, b.rec.hullName});
    ui::ArrivalSheetLayout layout;
    layout.raceLines = [](ui::ReportPage& p) {
        // The race number, start time and miles are written by hand.
        p.tabColumn(1).text("   REGATA : ").tabColumn(57).text("ORA PARTENZA: ______").endLine();
        p.tabColumn(57).text("MIGLIA: ______").endLine();
    };
    layout.nameColumn = 13;
    layout.timeColumn = 37;
    ui::printArrivalSheet(paper, layout, rows);
    paper.end();
    return RealReportResult::Done;
}

}  // namespace ondara::realtime
