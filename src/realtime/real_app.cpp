/*
 * Ties the shared scorer application to real-time archives: it supplies their names and texts,
 * registers the windows and converts records between raw bytes and typed structures. Record 1 is
 * the event header; boats are addressed by record number.
 */
#include "realtime/real_app.h"

#include "realtime/real_web_chain.h"

namespace ondara::realtime {

namespace {
ui::ScorerSetup realSetup() {
    ui::ScorerSetup s;
    s.dataFolderName = "reale";
    s.defaultArchive = "DERIVE.RAC";
    // A pointer to the shared kind object, not a copy.
    s.kind = &ArchiveKind::realTime();
    s.helpFilePadded = true;
    s.openTitle = QStringLiteral("APRI ARCHIVIO PREESISTENTE");
    s.copyProposal = QStringLiteral("COPIA.RAC");
    s.helpPrintBanner = QStringLiteral("STAMPA IN CORSO ATTENDERE....");
    s.sortBanner = QStringLiteral("SELEZIONE  IN  CORSO  ATTENDERE.....");
    return s;
}
}  // namespace

RealWindow::RealWindow(RealApp& app, const QString& objectName) : ui::ScorerWindow(app, objectName), app_(app) {}

RealApp::RealApp(platform::Platform& platform) : ui::ScorerApp(platform, realSetup()) {
    registerCommonWindows();
    registerWindows();
    // Made last, after the windows have been registered.
    webChain_ = std::make_unique<RealWebChain>(*this);
}

// The windows go before the state they use.
RealApp::~RealApp() {
    // While the program's own state is still there for the windows' close.
    deleteWindows();
}

const ui::FileMenuTexts& RealApp::fileMenu() {
    // Built once, at the first call; later calls return the same object, so the reference stays
    // valid.
    static const ui::FileMenuTexts t = [] {
        ui::FileMenuTexts t;
        t.filter = QStringLiteral("Tutti i file(*.RAC)|*.RAC|");
        t.extension = QStringLiteral("RAC");
        t.openTitle = QStringLiteral("APRI ARCHIVIO PREESISTENTE");
        t.openProposesLastName = true;
        t.newProposal = QStringLiteral("*.RAC");
        return t;
    }();
    return t;
}

// Keeps HeaderBuffer in step with the raw record the base class hands over.
void RealApp::takeHeader(const std::string& raw) { state_.HeaderBuffer = RealEventHeader::decode(raw); }

bool RealApp::readHeader(RealEventHeader& out) {
    std::string raw;
    // On failure out is left untouched, so a caller's earlier header survives; readBoat works the
    // same way.
    if (!readRecord(1, raw)) return false;
    out = RealEventHeader::decode(raw);
    return true;
}

bool RealApp::writeHeader(const RealEventHeader& h) { return writeRecord(1, h.encode()); }

bool RealApp::readBoat(int n, RealBoatRec& out) {
    std::string raw;
    if (!readRecord(n, raw)) return false;
    out = RealBoatRec::decode(raw);
    return true;
}

bool RealApp::writeBoat(int n, const RealBoatRec& b) { return writeRecord(n, b.encode()); }

}  // namespace ondara::realtime
