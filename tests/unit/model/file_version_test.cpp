// The "did the file change" rule: a read is one version of the file only when the versions before, after and
// at the path agree and the file was still before the read began.
#include "model/file_version.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kStart = 1'700'000'000 * kSecond + 500'000'000; // the read's start

FileVersion version(std::int64_t changedNs) {
    FileVersion v;
    v.device = 2049;
    v.inode = 77;
    v.size = 1000;
    v.modifiedNs = v.changedNs = changedNs;
    return v;
}

struct VersionCase {
    const char* name;
    void (*before)(FileVersion&); // changes to the version taken before the read
    void (*after)(FileVersion&);  // ... after it, from the open file
    void (*atPath)(FileVersion&); // ... at the path after it
    std::int64_t changedNs;       // the change time before the read
    bool oneVersion;
};

void same(FileVersion&) {}

const VersionCase kCases[] = {
    {"UnchangedAndOld", same, same, same, kStart - kSecond, true},
    // still by more than FILE_STILL_NS: the boundary on both sides
    {"StillJustLongEnough", same, same, same, kStart - FILE_STILL_NS - 1, true},
    {"ChangedJustBeforeTheRead", same, same, same, kStart - FILE_STILL_NS, false},
    {"ChangedAfterTheReadBegan", same, same, same, kStart + 1, false},
    {"GrewDuringTheRead", same, [](FileVersion& v) { v.size += 1; }, same, kStart - kSecond, false},
    {"RewrittenInPlaceSameSize", same,
     [](FileVersion& v) { v.modifiedNs = v.changedNs = kStart + 10'000'000; }, same, kStart - kSecond, false},
    {"OnlyTheChangeTimeMoved", same, [](FileVersion& v) { v.changedNs += 1; }, same, kStart - kSecond, false},
    {"ModifiedTimeSetBack", same, [](FileVersion& v) { v.modifiedNs -= kSecond; }, same, kStart - kSecond,
     false},
    {"AnotherFileTookThePath", same, same, [](FileVersion& v) { v.inode += 1; }, kStart - kSecond, false},
    {"PathOnAnotherDevice", same, same, [](FileVersion& v) { v.device += 1; }, kStart - kSecond, false},
    // a file system of whole seconds: a write in the same second leaves the time as it was, so two seconds
    {"WholeSecondsOneSecondOld", same, same, same, (kStart / kSecond - 1) * kSecond, false},
    {"WholeSecondsThreeSecondsOld", same, same, same, (kStart / kSecond - 3) * kSecond, true},
};

class ReadOneVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ReadOneVersion, FollowsTheRule) {
    const VersionCase& c = GetParam();
    FileVersion before = version(c.changedNs);
    FileVersion after = before, atPath = before;
    c.before(before);
    c.after(after);
    c.atPath(atPath);
    EXPECT_EQ(readOneVersion(before, after, atPath, kStart), c.oneVersion);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOneVersion, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileVersion, TakesIdentitySizeAndBothTimesFromStat) {
    struct stat status {};
    status.st_dev = 3;
    status.st_ino = 4;
    status.st_size = 5;
    status.st_mtim = {6, 7};
    status.st_ctim = {8, 9};
    const FileVersion v = fileVersionOf(status);
    EXPECT_EQ(v.device, 3u);
    EXPECT_EQ(v.inode, 4u);
    EXPECT_EQ(v.size, 5);
    EXPECT_EQ(v.modifiedNs, 6 * kSecond + 7);
    EXPECT_EQ(v.changedNs, 8 * kSecond + 9);
}

} // namespace
