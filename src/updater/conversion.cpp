/*
 * Turns an archive of ten races into the current layout, first wholly in memory and then on disk
 * in one replacement. planConversion reads record 1, converts it as the header and lets one of two
 * scans append the boats to Plan::records; if the status ends up other than Ok, the list is
 * emptied. The convert functions copy fields into a current record, encode it and then lay the
 * source's raw bytes over some of the numbers. writeTarget knows nothing of plans, so its caller
 * must look at the status first and pass the record length that fits the kind.
 */
#include "updater/conversion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "archive/record_file.h"
#include "archive/text.h"

namespace ondara::updater {

namespace {

// Reads errno, so it has to be called before a close or unlink can change it. In
// abandon(systemError()) the argument is worked out before abandon runs, which keeps the right
// reason.
std::string systemError() { return std::strerror(errno); }

}  // namespace

std::optional<Kind> kindOf(const std::string& path) {
    // Without this test size() - 3 would wrap round on a shorter path and substr would throw. No
    // dot is asked for: "REGCHS" gives TimeOnTime, while hasTargetExtension does want the dot.
    if (path.size() < 3) return std::nullopt;
    const std::string end = upperText(path.substr(path.size() - 3));
    if (end == "CHS") return Kind::TimeOnTime;
    if (end == "CHD") return Kind::TimeOnDistance;
    if (end == "RAC") return Kind::RealTime;
    return std::nullopt;
}

int sourceRecordLength(Kind kind) { return kind == Kind::RealTime ? RealRecordLength52 : RecordLength52; }

int targetRecordLength(Kind kind) { return kind == Kind::RealTime ? RealRecordLength : RecordLength; }

std::string extensionOf(Kind kind) {
    switch (kind) {
        case Kind::TimeOnTime: return "CHS";
        case Kind::TimeOnDistance: return "CHD";
        case Kind::RealTime: return "RAC";
    }
    return {};
}

bool hasTargetExtension(const std::string& path, Kind kind) {
    const std::string ext = "." + extensionOf(kind);
    // The strict comparison keeps the subtraction from wrapping and refuses a path that is nothing
    // but ".CHS" (4 characters against 4).
    return path.size() > ext.size() && upperText(path.substr(path.size() - ext.size())) == ext;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    // A target still to be created makes stat fail, and the false that follows lets its conversion
    // go on.
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// ---- Records ----------------------------------------------------------------

std::string convertHeader(const EventHeader52& s) {
    EventHeader h;
    h.eventName = s.eventName;
    h.organizingClub = s.organizingClub;
    h.heatNumber = s.heatNumber;
    h.scoringSystem = s.scoringSystem;
    h.racesRun = s.racesRun;
    // The source holds races 1 to 10 only; any later race of the current header stays as the
    // EventHeader constructor left it.
    for (int r = 1; r <= MaxRaces52; ++r) {
        h.startHour[r] = s.startHour[r];
        h.startMinute[r] = s.startMinute[r];
        h.startSecond[r] = s.startSecond[r];
        h.raceMiles[r] = s.raceMiles[r];
        h.raceCoefficient[r] = s.raceCoefficient[r];
        h.raceDate[r] = s.raceDate[r] + "  ";
    }
    h.groupPointsSource = s.groupPointsSource;
    h.penaltyMode = s.penaltyMode;
    // The miles are patched after encode because the offsets are those of the encoded record. Race
    // 2 goes from byte 129 of the source to byte 141 of the target. s.raw must hold the source
    // record's bytes: with an empty one replace would throw.
    std::string out = h.encode();
    // Miles bit for bit, whatever a double passing through would make of them.
    for (int r = 1; r <= MaxRaces52; ++r) out.replace(133 + (r - 1) * 8, 8, s.raw, 121 + (r - 1) * 8, 8);
    return out;
}

std::string convertBoat(const BoatRec52& s, BoatCut cut) {
    BoatRec b(cut);
    b.nation = s.nation;
    b.sailNumber = s.sailNumber;
    // The time-on-time cut keeps 16 characters of the names and pads the
    // rating and spare text with a blank.
    b.yachtName = s.yachtName;
    b.boatType = s.boatType;
    b.skipperName = s.skipperName;
    b.group = s.group;
    b.club = s.club;
    b.rating = s.rating;
    b.spareText = s.spareText;
    for (int r = 1; r <= MaxRaces52; ++r) {
        b.finishHour[r] = s.finishHour[r];
        b.finishMinute[r] = s.finishMinute[r];
        b.finishSecond[r] = s.finishSecond[r];
        b.finishDay[r] = s.finishDay[r];
        b.raceNote[r] = s.raceNote[r];
        b.place[r] = s.place[r];
        b.penaltyPercent[r] = s.penaltyPercent[r];
    }
    std::string out = b.encode(cut);
    // Points and totals bit for bit.
    for (int r = 1; r <= MaxRaces52; ++r) {
        // Race 10 is read at 180 + 72 = 252 and written at 202 + 72 = 274. The slots have the same
        // width in both layouts; just their start differs.
        out.replace(202 + (r - 1) * 8, 8, s.raw, 180 + (r - 1) * 8, 8);
        out.replace(306 + (r - 1) * 8, 8, s.raw, 268 + (r - 1) * 8, 8);
    }
    // The ten source slots end at 180 + 80 = 260, where the total begins. The target leaves room
    // for twelve, 202 + 96 = 298, so bytes 282 to 297 stay as encode wrote them. The second total
    // follows the same sum: 268 + 80 = 348 and 306 + 96 = 402.
    out.replace(298, 8, s.raw, 260, 8);
    out.replace(402, 8, s.raw, 348, 8);
    return out;
}

std::string convertRealHeader(const RealEventHeader52& s) {
    RealEventHeader h;
    h.eventName = s.eventName;
    h.className = s.className;
    h.organizingClub = s.organizingClub;
    h.heatNumber = s.heatNumber;
    h.scoringSystem = s.scoringSystem;
    h.racesRun = s.racesRun;
    for (int r = 1; r <= MaxRaces52; ++r) h.raceDate[r] = s.raceDate[r];
    return h.encode();
}

std::string convertRealBoat(const RealBoatRec52& s) {
    RealBoatRec b;
    b.nation = s.nation;
    b.sailNumber = s.sailNumber;
    b.hullName = s.hullName;
    b.skipperName = s.skipperName;
    b.club = s.club;
    for (int r = 1; r <= MaxRaces52; ++r) {
        b.arrivalOrder[r] = s.arrivalOrder[r];
        b.penaltyFlag[r] = s.penaltyFlag[r];
    }
    std::string out = b.encode();
    // Points and total bit for bit.
    for (int r = 1; r <= MaxRaces52; ++r) out.replace(132 + (r - 1) * 8, 8, s.raw, 102 + (r - 1) * 8, 8);
    // Ten slots from 102 end at 182 in the source; in the target the total lies sixteen slots
    // after 132, at 260. The six slots between keep what encode gave them.
    out.replace(260, 8, s.raw, 182, 8);
    return out;
}

// ---- Source -------------------------------------------------------------------

namespace {

Plan::Status fromRead(ReadStatus st) {
    switch (st) {
        case ReadStatus::Ok: return Plan::Status::Ok;
        // This mapping serves record 1 alone, where a short read means there is no header. For a
        // boat record readBoatRecord turns the same result into Damaged.
        case ReadStatus::Short: return Plan::Status::Empty;
        case ReadStatus::Error: return Plan::Status::ReadFailed;
    }
    return Plan::Status::ReadFailed;
}

// A boat record of the scan; a file that ends first is damaged.
bool readBoatRecord(const RecordFile& src, int n, std::string& raw, Plan& plan) {
    // The plan is touched only on failure. False tells the scan to return at once, and
    // planConversion then throws away the records gathered so far.
    switch (src.readRecord(n, raw)) {
        case ReadStatus::Ok: return true;
        case ReadStatus::Short: plan.status = Plan::Status::Damaged; return false;
        case ReadStatus::Error: break;
    }
    plan.status = Plan::Status::ReadFailed;
    plan.errorText = src.lastError();
    return false;
}

BoatCut cutOf(Kind kind) { return kind == Kind::TimeOnTime ? BoatCut::Cut6 : BoatCut::Cut5; }

// Handicap boats: records 2 to 200 up to "FINEFI", deleted ones dropped.
void planHandicapBoats(const RecordFile& src, Kind kind, Plan& plan) {
    const BoatCut cut = cutOf(kind);
    bool marker = false;
    for (int i = 2; i <= MaxRecordNo; ++i) {
        std::string raw;
        if (!readBoatRecord(src, i, raw, plan)) return;
        BoatRec52 b = BoatRec52::decode(raw);
        // The source's own marker is not converted: the loop stops before push_back, and the code
        // after it builds a new marker for either case.
        if (b.sailNumber == EndMarkerSail) {
            marker = true;
            break;
        }
        if (b.sailNumber == DeletedMarkerSail) continue;
        plan.records.push_back(convertBoat(b, cut));
    }
    // The header is already in the list when the scan starts, so the subtraction cannot wrap.
    const std::size_t boats = plan.records.size() - 1;
    if (!marker) {
        // Header, 198 boats and marker fill records 1 to 200. With 199 live boats and no marker
        // the new one would need record 201; one deleted boat among them is enough to make room.
        if (boats > static_cast<std::size_t>(MaxRecordNo - 2)) {
            plan.status = Plan::Status::TooManyBoats;
            return;
        }
        plan.markerAdded = true;
    }
    if (boats == 0) {
        BoatRec m(cut);
        m.sailNumber = EndMarkerSail;
        m.rating = "999";
        plan.records.push_back(m.encode(cut));
    } else {
        // The marker is the last boat's encoded record with bytes 3 to 8, the sail number,
        // overwritten. "FINEFI" is six characters long, so the record keeps its length.
        std::string m = plan.records.back();
        m.replace(3, 6, EndMarkerSail);
        plan.records.push_back(m);
    }
}

// Real-time boats: records 2 to 200, deleted ones dropped, the end marker
// converted and written as the last record.
void planRealBoats(const RecordFile& src, Plan& plan) {
    for (int i = 2; i <= MaxRecordNo; ++i) {
        std::string raw;
        if (!readBoatRecord(src, i, raw, plan)) return;
        RealBoatRec52 b = RealBoatRec52::decode(raw);
        if (b.sailNumber == DeletedMarkerSail) continue;
        plan.records.push_back(convertRealBoat(b));
        // The test comes after push_back so that the converted marker is in the list. Returning
        // here skips the steps below, which are for a source without one.
        if (b.sailNumber == RealEndMarkerSail) return;
    }
    const std::size_t boats = plan.records.size() - 1;
    if (boats > static_cast<std::size_t>(MaxRecordNo - 2)) {
        plan.status = Plan::Status::TooManyBoats;
        return;
    }
    plan.markerAdded = true;
    // With no live boat there is nothing to copy, and back() would be the header, so a blank boat
    // record is the base instead.
    std::string m = boats == 0 ? RealBoatRec().encode() : plan.records.back();
    m.replace(0, 3, RealEndMarkerNation);
    m.replace(3, 6, RealEndMarkerSail);
    plan.records.push_back(m);
}

}  // namespace

SourceStatus checkSource(const std::string& path, Kind kind, std::string* errorText) {
    RecordFile src;
    // errorText is filled for a failed open or read, not for Empty, which has no system reason.
    if (!src.openReadOnly(path, sourceRecordLength(kind))) {
        if (errorText) *errorText = src.lastError();
        return SourceStatus::OpenFailed;
    }
    std::string raw;
    switch (src.readRecord(1, raw)) {
        case ReadStatus::Ok: return SourceStatus::Ok;
        case ReadStatus::Short: return SourceStatus::Empty;
        case ReadStatus::Error: break;
    }
    if (errorText) *errorText = src.lastError();
    return SourceStatus::ReadFailed;
}

Plan planConversion(const std::string& sourcePath, Kind kind) {
    Plan plan;
    RecordFile src;
    const int length = sourceRecordLength(kind);
    if (!src.openReadOnly(sourcePath, length)) {
        plan.status = Plan::Status::OpenFailed;
        plan.errorText = src.lastError();
        return plan;
    }
    std::string raw;
    ReadStatus st = src.readRecord(1, raw);
    if (st != ReadStatus::Ok) {
        plan.status = fromRead(st);
        plan.errorText = src.lastError();
        return plan;
    }
    struct stat info {};
    // One byte beyond the last whole record is enough to raise the flag. It stops nothing here:
    // the scan goes on and the caller decides. A failed stat leaves it unset.
    if (::stat(sourcePath.c_str(), &info) == 0 && info.st_size % length != 0) plan.suspicious = true;

    if (kind == Kind::RealTime) {
        RealEventHeader52 h = RealEventHeader52::decode(raw);
        if (h.racesRun < 0 || h.racesRun > MaxRaces52) plan.suspicious = true;
        // The header must go in before the scan, which counts boats as the list's size less one.
        plan.records.push_back(convertRealHeader(h));
        planRealBoats(src, plan);
    } else {
        EventHeader52 h = EventHeader52::decode(raw);
        if (h.racesRun < 0 || h.racesRun > MaxRaces52) plan.suspicious = true;
        plan.records.push_back(convertHeader(h));
        planHandicapBoats(src, kind, plan);
    }
    // A scan that stops halfway leaves a partial list; emptying it means that records are present
    // only with status Ok.
    if (plan.status != Plan::Status::Ok) plan.records.clear();
    return plan;
}

// ---- Target -------------------------------------------------------------------

bool writeTarget(const std::string& targetPath, const std::vector<std::string>& records, int recordLength,
                 std::string* errorText) {
    auto fail = [&](const std::string& why) {
        if (errorText) *errorText = why;
        return false;
    };
    // An existing link is followed, so the file it names is replaced.
    std::string target = targetPath;
    // realpath allocates its result, hence the free. It returns null for a file that does not
    // exist yet, and then the path is used as given.
    if (char* real = ::realpath(targetPath.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    // The temporary file must share the target's folder, since rename cannot cross file systems.
    // "/gare/A.CHS" gives "/gare/.ondapasso-XXXXXX", and a bare "A.CHS" gives
    // "./.ondapasso-XXXXXX".
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    std::string temp = folder + (slash == std::string::npos ? "/" : "") + ".ondapasso-XXXXXX";
    // mkstemp puts the real name into temp in place, and the later unlink and rename depend on
    // that.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(systemError());
    auto abandon = [&](const std::string& why) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(why);
    };
    // The usual permissions of a new file, as an open would give them.
    mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat old {};
    // mkstemp creates the file for its owner alone, so the mode is set by hand: that of the file
    // being replaced, or for a new one 0666 less the mask, 0644 with a mask of 022.
    mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
    if (::fchmod(fd, mode) != 0) return abandon(systemError());

    std::string data;
    data.reserve(records.size() * static_cast<std::size_t>(recordLength));
    for (const std::string& r : records) {
        // Each record is cut or filled with zero bytes to the exact length, so record n starts at
        // (n - 1) * recordLength.
        std::string rec = r.substr(0, static_cast<std::size_t>(recordLength));
        rec.resize(static_cast<std::size_t>(recordLength), '\0');
        data += rec;
    }
    std::size_t done = 0;
    while (done < data.size()) {
        // write may take only part of the data; done marks where the next call resumes. An
        // interrupted call is simply repeated.
        ssize_t w = ::write(fd, data.data() + done, data.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return abandon(systemError());
        }
        done += static_cast<std::size_t>(w);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd) != 0) return abandon(systemError());
    // abandon is not used from here on, because it would close the descriptor a second time. The
    // reason is saved before unlink can change errno.
    if (::close(fd) != 0) {
        std::string why = systemError();
        ::unlink(temp.c_str());
        return fail(why);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        std::string why = systemError();
        ::unlink(temp.c_str());
        return fail(why);
    }
    // The new name itself reaches the disk too.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, as the complete file already stands under its final name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace ondara::updater
