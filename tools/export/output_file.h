// output_file.h - a file that replaces its target only once it is written whole, written in pieces.
//
// The same rule as the PNG writer's replaceFile (zbuffer/file_replace.h), for files too large to hold in
// memory first: the bytes go to a temporary file beside the target (".<name>.XXXXXX" in the same folder, so
// that the final rename stays on one file system); commit renames it over the target, and anything short of
// that removes it, so a failed or interrupted export never leaves a half-written file under the target's
// name, nor spoils one already there. A new file gets the usual permissions (0666 less the umask), a
// replaced one keeps its own; a symbolic link at the target is replaced, not followed. Unlike replaceFile,
// commit does not flush the data to the disk first: for an export of a gigabyte that would take seconds.
// Writes take an offset, so that several parts of the file can be written as they come (BlockWriter keeps
// one such stream). Every failure keeps the system's error number (errno) of the first fault.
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
    bool commit();                       // closes it and renames it over the target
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
