// file_version.cpp - whether a read saw one version of a file (see file_version.h).
#include "model/file_version.h"

#include <sys/stat.h>

#include <ctime>

namespace {

std::int64_t nanoseconds(const timespec& t) {
    // Widened before the multiplication, so that the product is formed in 64 bits whatever the
    // width of tv_sec.
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

FileVersion fileVersionOf(const struct stat& status) {
    FileVersion v;
    v.device = status.st_dev;
    v.inode = status.st_ino;
    v.size = status.st_size;
    v.modifiedNs = nanoseconds(status.st_mtim);
    v.changedNs = nanoseconds(status.st_ctim);
    return v;
}

bool sameFileVersion(const FileVersion& a, const FileVersion& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs &&
           a.changedNs == b.changedNs;
}

std::int64_t fileStillNeeded(const FileVersion& version) {
    // A finer time stamp that happens to fall on a whole second also gets the longer wait, which
    // costs time but not correctness.
    return version.changedNs % 1'000'000'000 == 0 ? FILE_STILL_COARSE_NS : FILE_STILL_NS;
}

bool fileStillSince(const FileVersion& version, std::int64_t nowNs) {
    // Strictly more: a change exactly 50 ms old does not pass. A change time ahead of nowNs gives
    // a negative age and fails too.
    return nowNs - version.changedNs > fileStillNeeded(version);
}

bool readOneVersion(const FileVersion& before, const FileVersion& after, const FileVersion& atPath,
                    std::int64_t startNs) {
    // Once all three versions match they share one change time, so testing before's age covers
    // them all.
    return sameFileVersion(before, after) && sameFileVersion(after, atPath) &&
           fileStillSince(before, startNs);
}

std::int64_t wallClockNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}
