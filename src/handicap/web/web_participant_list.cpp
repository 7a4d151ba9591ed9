/*
 * Writes the archive's live boats as a plain text list for the web. webParticipantList opens the
 * file, reads record 1 and scans the boats, and only then hands everything to
 * writeParticipantList, which does the layout and touches neither archive nor state.
 */
#include "handicap/web/web_participant_list.h"

#include "handicap/lists/bsf_equivalent.h"
#include "handicap/handicap_app.h"
#include "ui_common/web_text_file.h"

namespace ondara::handicap {

namespace {
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");
}  // namespace

void writeParticipantList(ui::ReportPage& page, const EventHeader& h, const std::vector<const ScannedBoat*>& boats,
                          const WebTexts& t) {
    page.tabColumn(30).text(h.eventName).endLine();
    page.tabColumn(30).text("ELENCO PARTECIPANTI").endLine();
    page.tabColumn(30).text(std::string(19, '-')).endLine();
    page.endLine();
    // The headings come from the build's texts, but the columns of the values below are fixed
    // numbers, so the two must be kept in step: "Circolo" stands at 61 and the club at 62.
    for (const ui::ColumnTitle& c : t.listColumns) page.tabColumn(c.column).text(c.text);
    page.endLine();
    page.tabColumn(1).text(std::string(79, '-')).endLine();
    page.endLine();
    for (const ScannedBoat* sb : boats) {
        const BoatRec& b = sb->rec;
        page.tabColumn(1).text(b.nation + " " + b.sailNumber).tabColumn(11).number(b.group);
        page.tabColumn(15).text(b.boatType).tabColumn(26).text(b.yachtName).tabColumn(44).text(b.skipperName);
        page.tabColumn(62).text(b.club).tabColumn(70).text(b.rating);
        if (t.listEquivalent) page.tabColumn(76).text(bsfEquivalent(b.rating));
        page.endLine();
    }
}

bool webParticipantList(HandicapApp& app) {
    HandicapState& s = app.state();
    ui::WebTextFile file(app.platform(), "webel.txt");
    if (!file.begin()) return false;

    // The header in memory may have been replaced since the menu's gate.
    std::string raw;
    // A short read means there is no record 1 and is reported as an empty archive; a real read
    // error shows the path and the system's reason.
    switch (s.archive.readRecord(1, raw)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short: app.platform().inform(kEmpty); return false;
        case ReadStatus::Error: app.fileError(s.archive.path(), s.archive.lastError()); return false;
    }
    const EventHeader header = EventHeader::decode(raw);

    const BoatScan scan = scanBoats(s.archive, app.profile().cut);
    // The scan is checked before the first line of the list is written, so a read error does not
    // leave half a list.
    if (scan.failed()) {
        app.fileError(s.archive.path(), scan.error);
        return false;
    }
    writeParticipantList(file, header, scan.liveBoats(), app.profile().web);
    // The result of closing decides the outcome: lines already handed to the file do not count as
    // success until close() agrees.
    return file.close();
}

}  // namespace ondara::handicap
