// file_version.h - whether the bytes read from a file are one version of it: the rule a reader of a file
// that someone may be writing at the same moment goes by.
//
// A file's version is what stat tells of it: its identity (device, inode), its size and its modification and
// status-change times. Every write changes the change time, except a write within the same tick of the
// kernel's coarse clock as the write before it, which leaves the times as they were. So a read is one version
// when the version taken before it (from the open file), after it (from the open file) and after it again (at
// the path, which another file may have taken meanwhile) are all the same, and the change time was already
// older than the read's start by more than a tick (FILE_STILL_NS; two seconds for a file system that keeps
// whole seconds only, seen as a change time without nanoseconds): a write during the read would otherwise go
// unseen.
#pragma once

#include <cstdint>

struct stat;

constexpr std::int64_t FILE_STILL_NS = 50'000'000;           // 50 ms: well above the kernel's clock tick
constexpr std::int64_t FILE_STILL_COARSE_NS = 2'000'000'000; // whole-second (or two-second) time stamps

struct FileVersion {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0, changedNs = 0; // since the epoch
};

FileVersion fileVersionOf(const struct stat& status);
bool sameFileVersion(const FileVersion& a, const FileVersion& b);
// How long the file must have been left alone before a read that starts at nowNs can trust it: FILE_STILL_NS,
// or FILE_STILL_COARSE_NS when its change time has no nanoseconds.
std::int64_t fileStillNeeded(const FileVersion& version);
// Whether the file had been still for long enough at nowNs (both on the wall clock, as file times are).
bool fileStillSince(const FileVersion& version, std::int64_t nowNs);
// Whether a read that started at startNs read one version: before and after (fstat of the open file) and
// atPath (stat of the path after the read) the same, and the file still before the read began.
bool readOneVersion(const FileVersion& before, const FileVersion& after, const FileVersion& atPath,
                    std::int64_t startNs);
// The wall clock now, in nanoseconds since the epoch.
std::int64_t wallClockNs();
