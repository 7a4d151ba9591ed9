/*
 * Reads and writes whole fixed-length records at positions computed from their number, over one
 * POSIX file descriptor that the object owns. openWith sets the descriptor, the record length and
 * the path together, and the other calls depend on them; fd_ at -1 means closed. Failed opens,
 * reads and writes leave their reason in lastError_, which a later success does not clear.
 */
#include "archive/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace ondara {

RecordFile::~RecordFile() { close(); }

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), recordLength_(o.recordLength_), path_(std::move(o.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    if (this != &o) {
        close();
        fd_ = std::exchange(o.fd_, -1);
        recordLength_ = o.recordLength_;
        path_ = std::move(o.path_);
    }
    return *this;
}

bool RecordFile::open(const std::string& path, int recordLength) {
    return openWith(path, recordLength, O_RDWR | O_CREAT);
}

bool RecordFile::openReadOnly(const std::string& path, int recordLength) {
    return openWith(path, recordLength, O_RDONLY);
}

bool RecordFile::openWith(const std::string& path, int recordLength, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) {
        lastError_ = std::strerror(errno);
        return false;
    }
    // The old file is closed after the new one has opened, so a failed open leaves the current
    // file in use.
    close();
    fd_ = fd;
    recordLength_ = recordLength;
    path_ = path;
    return true;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

ReadStatus RecordFile::readRecord(int n, std::string& out) const {
    if (fd_ < 0) {
        lastError_ = "file not open";
        return ReadStatus::Error;
    }
    if (n < 1) return ReadStatus::Short;
    std::string buf(static_cast<std::size_t>(recordLength_), '\0');
    // The cast comes before the multiplication so that it is done in off_t, not int. With length
    // 500, record 3 starts at byte 1000.
    off_t off = static_cast<off_t>(n - 1) * recordLength_;
    std::size_t got = 0;
    while (got < buf.size()) {
        ssize_t r = ::pread(fd_, buf.data() + got, buf.size() - got, off + static_cast<off_t>(got));
        if (r < 0) {
            if (errno == EINTR) continue;
            lastError_ = std::strerror(errno);
            return ReadStatus::Error;
        }
        // End of file inside the record also counts as Short: a 1200-byte file with length 500
        // gives 200 bytes of record 3, then 0.
        if (r == 0) return ReadStatus::Short;
        got += static_cast<std::size_t>(r);
    }
    out = std::move(buf);
    return ReadStatus::Ok;
}

bool RecordFile::write(int n, const std::string& data) {
    if (fd_ < 0 || n < 1) {
        lastError_ = fd_ < 0 ? "file not open" : "bad record number";
        return false;
    }
    std::string buf = data.substr(0, static_cast<std::size_t>(recordLength_));
    buf.resize(static_cast<std::size_t>(recordLength_), '\0');
    off_t off = static_cast<off_t>(n - 1) * recordLength_;
    std::size_t done = 0;
    // pwrite may take fewer bytes than asked, so the loop goes on from the bytes done.
    while (done < buf.size()) {
        ssize_t w = ::pwrite(fd_, buf.data() + done, buf.size() - done, off + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            lastError_ = std::strerror(errno);
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
}

std::int64_t RecordFile::recordCount() const {
    if (fd_ < 0 || recordLength_ <= 0) return 0;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return 0;
    // The division drops an incomplete last record: 1200 bytes at length 500 count as 2.
    return st.st_size / recordLength_;
}

bool RecordFile::isSameFileAs(const std::string& otherPath) const {
    if (fd_ < 0) return false;
    struct stat a {}, b {};
    if (::fstat(fd_, &a) != 0 || ::stat(otherPath.c_str(), &b) != 0) return false;
    // Device and inode identify the file, so a symbolic or hard link to it matches although the
    // path text differs.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace ondara
