#include "archive/boat_append.h"

#include "archive/text.h"

namespace ondara {

BoatAppender::BoatAppender(RecordFile& archive, const ArchiveKind& kind, SailKeyTable& keys, int& keyCount,
                           int& recPos)
    : archive_(archive), kind_(kind), keys_(keys), keyCount_(keyCount), recPos_(recPos) {}

void BoatAppender::beginCreate() {
    mode_ = Mode::Create;
    writePos_ = 2;
    stored_ = 0;
    anchored_ = false;
    keys_.fill(padText("", 9));
    keyCount_ = 0;
    recPos_ = writePos_;
}

AppendResult BoatAppender::beginAdd() {
    mode_ = Mode::Add;
    stored_ = 0;
    anchored_ = true;
    keys_.fill(padText("", 9));
    keyCount_ = 0;
    return locate();
}

void BoatAppender::loadKeys(const RecordScan& scan) {
    keys_.fill(padText("", 9));
    int k = 0;
    for (const RawRecord& r : scan.records) keys_[++k] = ArchiveKind::storedKey(r.raw);
    keyCount_ = k;
}

AppendResult BoatAppender::locate() {
    if (!anchored_) return AppendResult::Ok;
    const RecordScan scan = scanRecords(archive_, kind_);
    if (scan.failed()) {
        keyCount_ = 0;
        return AppendResult::ReadFailed;
    }
    if (!scan.hasMarker()) {
        keyCount_ = 0;
        return AppendResult::NoEndMarker;
    }
    writePos_ = scan.endMarkerRecNo;
    recPos_ = writePos_;
    loadKeys(scan);
    // The new marker goes to writePos_ + 1, which must not pass record 200.
    if (writePos_ >= MaxRecordNo) return AppendResult::ArchiveFull;
    return AppendResult::Ok;
}

AppendResult BoatAppender::store(const std::string& key, const std::string& boatRaw) {
    if (AppendResult r = locate(); r != AppendResult::Ok) return r;
    for (int k = 1; k <= keyCount_; ++k)
        if (keys_[k] == key) return AppendResult::DuplicateKey;

    // The new marker first: should the boat's write fail, the old marker
    // still closes the list.
    if (!archive_.write(writePos_ + 1, kind_.markerAfter(boatRaw))) return AppendResult::WriteFailed;
    if (!archive_.write(writePos_, boatRaw)) return AppendResult::WriteFailed;

    keys_[++keyCount_] = key;
    lastWritten_ = boatRaw;
    ++writePos_;
    ++stored_;
    anchored_ = true;
    recPos_ = writePos_;
    return AppendResult::Ok;
}

bool BoatAppender::writeFirstMarker(int recNo) {
    // A file without its event data gets no boat records.
    std::string header;
    if (!archive_.read(1, header)) return true;
    const std::string marker = kind_.markerAfter(kind_.blankBoat());
    if (!archive_.write(recNo, marker)) return false;
    lastWritten_ = marker;
    writePos_ = recNo;
    anchored_ = true;
    return true;
}

AppendResult BoatAppender::finish() {
    AppendResult r = AppendResult::Ok;
    if (mode_ == Mode::Create && !anchored_) {
        if (!writeFirstMarker(2)) return AppendResult::WriteFailed;
    } else if (findEndMarker(archive_, kind_) == 0) {
        // Every store leaves its marker behind it; an archive without one
        // was replaced or damaged meanwhile and is left as it is.
        r = AppendResult::NoEndMarker;
    }
    recPos_ = 2;
    keyCount_ = 0;
    return r;
}

bool BoatAppender::leave() {
    bool ok = true;
    if (mode_ == Mode::Create && !anchored_) {
        // Only a list known to have no marker gets one, right after the
        // records it holds, so that no stored boat is hidden; after a read
        // error nothing is written.
        const RecordScan scan = scanRecords(archive_, kind_);
        if (scan.failed())
            ok = false;
        else if (!scan.hasMarker() && scan.records.size() < MaxRecordNo - 1)
            ok = writeFirstMarker(2 + static_cast<int>(scan.records.size()));
    }
    recPos_ = 2;
    keyCount_ = 0;
    return ok;
}

}  // namespace ondara
