/*
 * Ties one scorer profile to the common application object and gives typed access to the records
 * of the open archive. The profile is turned into the base class's setup first, then the state,
 * the windows and the web export chain are built in that order. Header and boat records cross
 * between structs and raw strings here, boats with the profile's cut.
 */
#include "handicap/handicap_app.h"

#include "handicap/web/web_chain.h"

namespace ondara::handicap {

namespace {
// Takes the profile as a parameter because it runs for the base class, before the profile_ member
// is bound.
ui::ScorerSetup setupOf(const Profile& p) {
    ui::ScorerSetup s;
    s.dataFolderName = p.dataFolderName;
    s.defaultArchive = p.defaultArchive;
    s.kind = &ArchiveKind::handicap(p.cut);
    s.helpFilePadded = p.helpFilePadded;
    s.openTitle = p.mainMenu.openTitle;
    s.copyProposal = p.copyProposal;
    s.helpCaption = p.archiveMenu.helpCaption;
    s.helpPrintBanner = p.archiveMenu.helpPrintBanner;
    s.sortBanner = p.archiveMenu.sortBanner;
    return s;
}
}  // namespace

HandicapWindow::HandicapWindow(HandicapApp& app, const QString& objectName)
    : ui::ScorerWindow(app, objectName), app_(app) {}

// The profile is kept by reference, so it must outlive the application object.
HandicapApp::HandicapApp(platform::Platform& platform, const Profile& profile)
    : ui::ScorerApp(platform, setupOf(profile)), profile_(profile), state_(profile.cut) {
    state_.cmd1Title = profile_.mainMenu.openTitle;
    state_.copyName = profile_.copyProposal;
    registerCommonWindows();
    registerWindows();
    webChain_ = std::make_unique<WebExportChain>(*this);
    // webChain_ is looked up when the step is called, not when it is stored.
    state_.FileWebSeguente = [this] { webChain_->fileWebSeguente(); };
}

// The windows go before the state they use.
HandicapApp::~HandicapApp() {
    // While the program's own state is still there for the windows' close.
    deleteWindows();
}

void HandicapApp::takeHeader(const std::string& raw) { state_.HeaderBuffer = EventHeader::decode(raw); }

bool HandicapApp::readHeader(EventHeader& out) {
    std::string raw;
    if (!readRecord(1, raw)) return false;
    out = EventHeader::decode(raw);
    return true;
}

bool HandicapApp::writeHeader(const EventHeader& h) { return writeRecord(1, h.encode()); }

// n is the record number, not a count of boats: record 1 is the header, so boats start at 2.
bool HandicapApp::readBoat(int n, BoatRec& out) {
    std::string raw;
    if (!readRecord(n, raw)) return false;
    out = BoatRec::decode(raw, profile_.cut);
    return true;
}

bool HandicapApp::writeBoat(int n, const BoatRec& b) { return writeRecord(n, b.encode(profile_.cut)); }

}  // namespace ondara::handicap
