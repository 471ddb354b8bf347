// file_replace.cpp - writing files through a temporary beside them and a rename (see file_replace.h).
#include "picture/file_replace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The longest part of the target's name kept in the temporary's, so that ".", the name and ".XXXXXX" stay
// within a file name's 255 bytes.
constexpr std::size_t NAME_KEPT = 200;

// "<folder>/.<name>.XXXXXX" beside path; the folder is "." for a bare name.
std::string temporaryTemplate(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + (folder == "/" ? "" : "/") + "." + name.substr(0, NAME_KEPT) + ".XXXXXX";
}

// The permissions the file gets: those of the file it replaces, or 0666 less the umask for a new one.
mode_t permissionsFor(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFile::~OutputFile() {
    discard();
}

bool OutputFile::fail() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    return false;
}

void OutputFile::discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

bool OutputFile::open(const std::string& target) {
    discard();
    target_ = target;
    error_ = 0;
    if (target.empty() || target.back() == '/') { // no file name to write
        errno = target.empty() ? ENOENT : EISDIR;
        return fail();
    }
    std::string name = temporaryTemplate(target);
    fd_ = mkostemp(&name[0], O_CLOEXEC); // the target's folder: a rename within one file system
    if (fd_ < 0) return fail();
    temporary_ = name;
    if (fchmod(fd_, permissionsFor(target)) != 0) return fail(); // mkstemp makes it its owner's only
    return true;
}

bool OutputFile::writeAt(std::uint64_t offset, const void* data, std::size_t size) {
    if (fd_ < 0 || error_ != 0) return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = pwrite(fd_, bytes, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail();
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool OutputFile::commit(bool toDisk) {
    if (fd_ < 0 || error_ != 0) return false;
    if (toDisk && fsync(fd_) != 0) return fail();
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return fail();
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return fail();
    temporary_.clear(); // it is the target now
    return true;
}

bool BlockWriter::put(const void* data, std::size_t size) {
    if (buffer_.size() + size > BUFFER && !flush()) return false;
    if (size > BUFFER) { // larger than the buffer: straight to the file
        if (!file_->writeAt(offset_, data, size)) return false;
        offset_ += size;
        return true;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    buffer_.insert(buffer_.end(), bytes, bytes + size);
    return true;
}

bool BlockWriter::flush() {
    if (buffer_.empty()) return true;
    if (!file_->writeAt(offset_, buffer_.data(), buffer_.size())) return false;
    offset_ += buffer_.size();
    buffer_.clear();
    return true;
}

bool replaceFile(const char* path, const void* bytes, std::size_t size, std::string& reason) {
    OutputFile file;
    if (path && file.open(path) && file.writeAt(0, bytes, size) && file.commit(true)) {
        reason.clear();
        return true;
    }
    reason = std::strerror(path ? file.error() : ENOENT);
    return false;
}
