// A random-access file of fixed-length records numbered from 1.
#pragma once

#include <cstdint>
#include <string>

namespace ondara {

// Outcome of a record read: Short is the end-of-file condition (the file does
// not hold the record completely), Error a failure of the file system.
enum class ReadStatus { Ok, Short, Error };

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;

    // Opens by path for reading and writing; a missing file is created
    // empty. Returns false (and sets lastError) when that fails.
    bool open(const std::string& path, int recordLength);
    // Opens an existing file for reading only; never creates one. Writes
    // then fail.
    bool openReadOnly(const std::string& path, int recordLength);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    int recordLength() const { return recordLength_; }

    // Reads record n (from 1). out is changed only when the whole record
    // was read; on Error lastError says why.
    ReadStatus readRecord(int n, std::string& out) const;
    // True when record n was read completely.
    bool read(int n, std::string& out) const { return readRecord(n, out) == ReadStatus::Ok; }
    // Writes record n at its full length (cut or zero-padded), at once.
    bool write(int n, const std::string& data);
    // Number of complete records in the file.
    std::int64_t recordCount() const;

    const std::string& lastError() const { return lastError_; }
    // True when both paths name the same file on disk.
    bool isSameFileAs(const std::string& otherPath) const;

private:
    bool openWith(const std::string& path, int recordLength, int flags);

    int fd_ = -1;
    int recordLength_ = 0;
    std::string path_;
    mutable std::string lastError_;
};


}  // namespace ondara
