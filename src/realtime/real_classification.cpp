/*
 * Ranks the boats of one race by their stored arrival order, gives them points, saves those points
 * and puts out the report. classificaRegataReale reads the archive through to its end marker,
 * begins the output, has classifyRealRace build the rows, patches the points into the boats'
 * records and passes rows and boats to writeRealRaceReport. A row refers to its boat by index, so
 * the decoded boats and their raw records must keep the same order from the scan to the last line.
 */
#include "realtime/real_classification.h"

#include "archive/text.h"
#include "realtime/real_orders.h"
#include "ui_common/file_error.h"
#include "ui_common/run_frame.h"

namespace ondara::realtime {

// The values lie far above ordinary arrival positions, so one numeric sort handles arrivals and
// codes together. None would fall into the default and count as 999, so callers test for it first.
int statusOrder(ResultCode code) {
    switch (code) {
        case ResultCode::Dnf:
        case ResultCode::Dns: return StatusOrderDnf;
        case ResultCode::Dnc: return StatusOrderDnc;
        default: return StatusOrderDsq;
    }
}

ScoringSystem realScoringOf(std::int16_t stored) {
    if (stored == 2) return ScoringSystem::LowPoint;
    if (stored == 3) return ScoringSystem::HighPoint;
    return ScoringSystem::Olympic;
}

// Blank is tested first, so a boat with nothing entered becomes DNC and is never taken for an
// arrival.
ResultCode classifiedOrderCode(const std::string& order) {
    if (orderBlank(order)) return ResultCode::Dnc;
    return orderCode(order);
}

namespace {

// What the sort moves around; boat keeps the index into the caller's vector, so the record can be
// found again afterwards.
struct Entry {
    int boat = 0;
    double sortValue = 0;
    ResultCode code = ResultCode::None;
    double arrival = 0;
};

// n counts all classified boats, coded ones included: with 10 boats a coded boat gets 11 under
// LowPoint and 17 under Olympic, whatever its code. Only HighPoint looks at the code and at how
// many boats hold each one.
double codedPoints(ScoringSystem system, ResultCode code, int n, const CodeCounts& counts) {
    switch (system) {
        case ScoringSystem::LowPoint: return n + 1;
        case ScoringSystem::HighPoint: return highPointCodedValue(code, counts);
        case ScoringSystem::Olympic: break;
    }
    return n + 7;
}

// Points for a boat that arrived at position a among n boats. With n = 10 and a = 3, LowPoint
// gives 3 and HighPoint gives 8; Olympic takes the value from olympicValue.
double arrivalPoints(ScoringSystem system, double a, int n) {
    switch (system) {
        case ScoringSystem::LowPoint: return a;
        case ScoringSystem::HighPoint: return n - a + 1;
        case ScoringSystem::Olympic: break;
    }
    // A position of one half stands for a first place shared.
    if (a == 0.5) return 0;
    return olympicValue(a);
}

}  // namespace

// Works in two passes: the first reads the orders and counts the codes, the second walks the
// sorted list giving points and places. A race number out of range gives an empty classification.
RealClassification classifyRealRace(const std::vector<RealBoatAt>& boats, int race, std::int16_t scoringSystem) {
    RealClassification c;
    if (!validRealRace(race)) return c;
    const ScoringSystem system = realScoringOf(scoringSystem);

    std::vector<Entry> list;
    for (std::size_t i = 0; i < boats.size(); ++i) {
        const std::string& order = boats[i].rec.arrivalOrder[race];
        Entry e;
        e.boat = static_cast<int>(i);
        e.code = classifiedOrderCode(order);
        if (e.code == ResultCode::None) {
            e.arrival = readNumber(order);
            e.sortValue = e.arrival;
        } else {
            e.sortValue = statusOrder(e.code);
            // The counts must be complete before any points are given, because the HighPoint value
            // of a coded boat depends on all of them.
            c.counts.add(e.code);
        }
        list.push_back(e);
    }
    exchangeSort(list, [](const Entry& e) { return e.sortValue; });

    const int n = static_cast<int>(list.size());
    double running = 0, shown = 0, previous = 0;
    // The HighPoint bonus goes to the first boat when it arrived, and to
    // the arrivals right behind it on the same position.
    bool bonusOpen = system == ScoringSystem::HighPoint;
    // Only compared from the second boat on, and by then the first boat has set it; had the first
    // been coded, bonusOpen would already be false.
    double bonusArrival = 0;
    for (int p = 0; p < n; ++p) {
        const Entry& e = list[p];
        const bool coded = e.code != ResultCode::None;
        double x;
        if (coded) {
            x = codedPoints(system, e.code, n, c.counts);
            bonusOpen = false;
        } else if (bonusOpen && (p == 0 || e.arrival == bonusArrival)) {
            // With 10 boats the bonus is 10.25, just above the 10 that position 1 would otherwise
            // earn. Two boats sharing first at 1.5 both get it, and the next different arrival
            // closes it for good.
            x = n + 0.25;
            bonusArrival = e.arrival;
        } else {
            bonusOpen = false;
            x = arrivalPoints(system, e.arrival, n);
        }
        // A tie is judged by equal points, not by equal arrivals or codes. The test on p is needed
        // because previous starts at 0, which is also what a shared first place scores under
        // Olympic.
        const bool tied = p > 0 && x == previous;
        if (!tied) {
            // An arrival sets the running place to its own position, while a coded boat counts on
            // from the boat before. Under LowPoint, arrivals 1, 2, 3 followed by two DNF score 1,
            // 2, 3, 6, 6; the running places are 1 to 5 and the shown places 1, 2, 3, 4, 4.
            running = coded ? running + 1 : e.arrival;
            shown = running;
        } else if (coded) {
            running += 1;
        }
        RealRow row;
        row.boat = e.boat;
        row.recNo = boats[e.boat].recNo;
        row.code = e.code;
        row.arrival = e.arrival;
        row.place = shown;
        row.running = running;
        row.points = x;
        c.rows.push_back(row);
        previous = x;
    }
    return c;
}

namespace {

constexpr int kRuleLength = 122;

const std::vector<ui::ColumnTitle>& columns() {
    static const std::vector<ui::ColumnTitle> titles = {
        {2, "Ord."},   {10, "N.Vel"},  {25, "Nome Scafo"}, {55, "Skipper/Equipaggio"},
        {86, "Arrivo"}, {96, "Punti"}, {106, "Circolo"},   {115, "Pen/Rip."},
    };
    return titles;
}

// Start column that centres the text on a given column. Trailing blanks are left out of the
// length, so padding does not pull the text to the left: 20 characters around 50 start at column
// 40.
int centred(int around, const std::string& text) {
    const double l = static_cast<double>(trimRight(text).size());
    return static_cast<int>(roundHalfEven(around - l / 2));
}

std::string heatText(const RealEventHeader& h) { return digits(h.heatNumber) + "^" + " MANCHE"; }

const std::string kTitle = " ORDINE D' ARRIVO REGATA  N.";

// The title block is set in bold on a copy of the print font; setBold then goes back to the
// caller's own weight before the date. Without a heat number an empty line takes the place of the
// heat text, whereas webTitle just leaves that line out.
void paperTitle(ui::ReportPage& page, const RealEventHeader& h, int race, const platform::FontChoice& printFont) {
    platform::FontChoice bold = printFont;
    bold.bold = true;
    page.printFontSetup(bold);
    page.emptyLines(1);
    page.tabColumn(centred(50, h.eventName)).text(h.eventName).endLine();
    page.emptyLines(1);
    page.tabColumn(2).text("CLASSE : " + h.className);
    page.tabColumn(centred(52, h.organizingClub)).text(h.organizingClub).endLine();
    if (h.heatNumber >= 1)
        page.tabColumn(95).text(heatText(h)).endLine();
    else
        page.emptyLines(1);
    page.emptyLines(1);
    page.fontStep(8);
    page.tabColumn(16).text(kTitle + digits(race)).endLine();
    page.fontStep(-1);
    page.setBold(printFont.bold);
    page.tabColumn(55).text(h.raceDate[race]).endLine();
    page.runStamp(ui::RunStampForm::RealTime).endLine();
    page.columnBlock();
}

void webTitle(ui::ReportPage& page, const RealEventHeader& h, int race) {
    page.tabColumn(1).text(h.organizingClub + "   " + h.eventName + "     " + "CLASSE : " + h.className).endLine();
    if (h.heatNumber >= 1) page.tabColumn(32).text(heatText(h)).endLine();
    page.emptyLines(1);
    page.tabColumn(20).text(kTitle + digits(race)).endLine();
    page.tabColumn(20).text(std::string(35, '=')).endLine();
    page.tabColumn(32).text(h.raceDate[race]).endLine();
    page.emptyLines(2);
    page.runStamp(ui::RunStampForm::RealTime).endLine();
    page.columnBlock();
}

}  // namespace

void writeRealRaceReport(ui::ReportPage& page, const RealEventHeader& header, int race,
                         const std::vector<RealBoatAt>& boats, const RealClassification& c,
                         const platform::FontChoice& printFont) {
    if (!validRealRace(race)) return;
    // The column block is set before the titles because both title functions end by putting it
    // out.
    page.setColumnBlock(kRuleLength, columns());
    if (page.paper()) {
        paperTitle(page, header, race, printFont);
        page.startRows(ui::linesPerPageFor(ui::ReportKind::RealRace, ui::RatingRule::TimeOnTime, printFont.size));
    } else {
        webTitle(page, header, race);
    }
    for (const RealRow& row : c.rows) {
        const RealBoatRec& b = boats[row.boat].rec;
        page.tabColumn(2).number(row.place);
        page.tabColumn(8).text(b.nation + " " + b.sailNumber);
        page.tabColumn(23).text(b.hullName);
        page.tabColumn(55).text(b.skipperName.substr(0, 18));
        page.tabColumn(87);
        // Only arrivals print the running place; a coded boat shows its code here, so the count it
        // carries on stays internal.
        if (row.code == ResultCode::None)
            page.number(row.running);
        else
            page.text(codeOrder(row.code));
        page.tabColumn(96).text(ui::pointsFormat(row.points));
        page.tabColumn(106).text(b.club);
        page.tabColumn(118).text(b.penaltyFlag[race]);
        page.endLine();
        page.pageBreak();
    }
}

std::string realRaceWebFile(int race) { return "webcld" + digits(race) + ".txt"; }

namespace {

// Byte offset of race 1's points in the encoded record; each race takes 8 bytes, so race 3 starts
// at 132 + 2 * 8 = 148.
constexpr int PointsAt = 132;

// The record as read with only points[race] replaced.
std::string withPoints(const std::string& raw, int race, double points) {
    // The new value goes through decode and encode just to get its stored form. Only those 8 bytes
    // are copied into the raw record, so bytes that would not survive the round trip stay as they
    // were read.
    RealBoatRec b = RealBoatRec::decode(raw);
    b.points[race] = points;
    const std::string encoded = b.encode();
    std::string out = raw;
    const std::size_t at = PointsAt + static_cast<std::size_t>(race - 1) * 8;
    out.replace(at, 8, encoded, at, 8);
    return out;
}

}  // namespace

RealRunResult classificaRegataReale(platform::Platform& platform, RecordFile& archive, const RealRunRequest& request) {
    const int r = request.race;
    if (!validRealRace(r)) return RealRunResult::FileError;
    auto archiveError = [&](const std::string& reason) {
        ui::showFileError(platform, archive.path(), reason);
        return RealRunResult::FileError;
    };

    // The scan comes first: a damaged archive gets nothing written,
    // printed or created.
    std::string raw;
    const ReadStatus hs = archive.readRecord(1, raw);
    if (hs == ReadStatus::Error) return archiveError(archive.lastError());
    if (hs == ReadStatus::Short) {
        platform.inform(QStringLiteral("ARCHIVIO ROVINATO"));
        return RealRunResult::Damaged;
    }
    const RealEventHeader header = RealEventHeader::decode(raw);
    std::vector<RealBoatAt> boats;
    std::vector<std::string> raws;
    // Stays false both when the file ends early and when the last permitted record is reached
    // without a marker; either way the archive counts as damaged.
    bool marker = false;
    for (int n = 2; n <= MaxRecordNo; ++n) {
        const ReadStatus st = archive.readRecord(n, raw);
        if (st == ReadStatus::Error) return archiveError(archive.lastError());
        if (st == ReadStatus::Short) break;
        RealBoatRec b = RealBoatRec::decode(raw);
        if (b.isEndMarker()) {
            marker = true;
            break;
        }
        // Deleted records are skipped but still use up a number, which is why each boat carries
        // its own record number. The two vectors grow together, so one index serves both.
        if (b.isDeleted()) continue;
        boats.push_back({n, std::move(b)});
        raws.push_back(raw);
    }
    if (!marker) {
        platform.inform(QStringLiteral("ARCHIVIO ROVINATO"));
        return RealRunResult::Damaged;
    }

    ui::RunOutput output(platform, request.web, realRaceWebFile(r),
                         QStringLiteral("ORDINE D' ARRIVO REGATA N. ") + QString::number(r), request.webFolder);
    if (!output.begin()) return RealRunResult::OutputFailed;
    // The callback is optional, and calling an empty std::function would throw.
    if (request.started) request.started();

    const RealClassification c = classifyRealRace(boats, r, header.scoringSystem);
    for (const RealRow& row : c.rows) {
        if (!archive.write(row.recNo, withPoints(raws[row.boat], r, row.points))) {
            // The reason is copied before the output is dropped, and the message is shown after
            // that.
            const std::string reason = archive.lastError();
            output.drop();
            return archiveError(reason);
        }
        // Keeps the decoded boat in step with the record just written; the report takes its points
        // from the row.
        boats[row.boat].rec.points[r] = row.points;
    }

    writeRealRaceReport(output.page(), header, r, boats, c, request.printFont);
    // The points are already in the archive at this stage, whatever finish returns.
    if (!output.finish()) return RealRunResult::OutputFailed;
    return RealRunResult::Done;
}

}  // namespace ondara::realtime
