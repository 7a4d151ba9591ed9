// A random-access file of fixed-length records numbered from 1.
#pragma once

#include <cstdint>
#include <string>

namespace ondara {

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
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    int recordLength() const { return recordLength_; }

    // Reads record n (from 1). False when the file does not hold the record
    // completely (the end-of-file condition); out is then left unchanged.
    bool read(int n, std::string& out) const;
    // Writes record n at its full length (cut or zero-padded), at once.
    bool write(int n, const std::string& data);
    // Number of complete records in the file.
    std::int64_t recordCount() const;

    const std::string& lastError() const { return lastError_; }
    // True when both paths name the same file on disk.
    bool isSameFileAs(const std::string& otherPath) const;

private:
    int fd_ = -1;
    int recordLength_ = 0;
    std::string path_;
    mutable std::string lastError_;
};

bool sameFile(const std::string& a, const std::string& b);

}  // namespace ondara
