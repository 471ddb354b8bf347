// file_replace.cpp - writing a file through a temporary beside it and a rename (see file_replace.h).
#include "zbuffer/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The longest part of the target's name kept in the temporary's name, so that ".", the name and ".XXXXXX"
// stay within a file name's 255 bytes.
constexpr std::size_t kNameKept = 200;

// "<folder>/.<name>.XXXXXX" beside path; the folder is "." for a bare name.
std::string temporaryTemplate(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + (folder == "/" ? "" : "/") + "." + name.substr(0, kNameKept) + ".XXXXXX";
}

// The permissions the file gets: those of the file it replaces, or 0666 less the umask for a new one.
mode_t permissionsFor(const char* path) {
    struct stat st;
    if (lstat(path, &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO; // no progress and no reason: do not spin
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Fills the temporary and closes it; false with errno set (the descriptor is closed either way).
bool fillTemporary(int fd, const char* path, const void* bytes, std::size_t size) {
    const bool filled = fchmod(fd, permissionsFor(path)) == 0 &&
                        writeAll(fd, static_cast<const unsigned char*>(bytes), size) && fsync(fd) == 0;
    const int fault = errno;
    const bool closed = close(fd) == 0;
    if (!filled) errno = fault;
    return filled && closed;
}

} // namespace

bool replaceFile(const char* path, const void* bytes, std::size_t size, std::string& reason) {
    reason.clear();
    if (!path || !*path || path[std::strlen(path) - 1] == '/') { // no file name to write
        reason = std::strerror(path && *path ? EISDIR : ENOENT);
        return false;
    }
    std::string temporary = temporaryTemplate(path);
    const int fd = mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (fillTemporary(fd, path, bytes, size) && std::rename(temporary.c_str(), path) == 0) return true;
    reason = std::strerror(errno);
    unlink(temporary.c_str());
    return false;
}
