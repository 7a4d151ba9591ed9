// File-system faults on demand, for the tests of failed writes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ondara::testing {

// Writes at or past `bytes` into any file fail (EFBIG) while it lives,
// writes below it still succeed.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit lower = old;
        lower.rlim_cur = bytes;
        ok = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    rlimit old{};
    bool ok = false;
};

}  // namespace ondara::testing
