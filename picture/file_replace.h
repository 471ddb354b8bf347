// file_replace.h - writing files so that they are never seen half-written.
//
// The bytes go to a temporary file in the target's own folder (".<name>.XXXXXX", a unique name made by
// mkstemp, so that the final rename stays on one file system), which is then renamed over the target in one
// step. A reader of the target sees either its old contents or all of the new ones; a failure at any step,
// or an object dropped before its commit, leaves the target as it was and removes the temporary. A new file
// gets the usual permissions (0666 less the umask); a file that is replaced keeps its own. A symbolic link at
// the target is replaced by the file, not followed. Every failure keeps the system's error number (errno)
// of the first fault.
//
// replaceFile writes a whole file held in memory (the PNG writer) and flushes it to the disk before the
// rename, so that a crash of the machine cannot leave an empty file either. OutputFile is for files too
// large to hold in memory first (the geometry export): writes take an offset, so that several parts of the
// file can be written as they come (BlockWriter keeps one such stream); for a file of a gigabyte the flush
// would take seconds, so it commits without one unless asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile(); // removes the temporary file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool open(const std::string& target);                                   // creates the temporary file
    bool writeAt(std::uint64_t offset, const void* data, std::size_t size); // all bytes, or false
    // Closes it and renames it over the target; with toDisk the data is flushed to the disk first.
    bool commit(bool toDisk = false);
    int error() const { return error_; } // errno of the first failure, or 0

private:
    bool fail();
    void discard();
    std::string target_, temporary_;
    int fd_ = -1;
    int error_ = 0;
};

// A stream of bytes written into an OutputFile from a given offset on, through a buffer of its own.
class BlockWriter {
public:
    static constexpr std::size_t BUFFER = 256 * 1024; // bytes

    BlockWriter(OutputFile& file, std::uint64_t offset) : file_(&file), offset_(offset) {
        buffer_.reserve(BUFFER);
    }
    // Appends size bytes; false once the file has failed.
    bool put(const void* data, std::size_t size);
    bool flush();                                                     // writes what the buffer holds
    std::uint64_t offset() const { return offset_ + buffer_.size(); } // where the next byte goes

private:
    OutputFile* file_;
    std::uint64_t offset_; // where the buffer's first byte goes
    std::vector<unsigned char> buffer_;
};

// Writes size bytes as the file at path. True on success; false with the system's reason in `reason`
// ("Permission denied", "No such file or directory", "Is a directory", ...) otherwise.
bool replaceFile(const char* path, const void* bytes, std::size_t size, std::string& reason);
