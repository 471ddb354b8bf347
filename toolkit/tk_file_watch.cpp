// tk_file_watch.cpp - watching one file for changes with inotify (see toolkit.h, "Watching a file").
//
// The watch is on the file's folder, not on the file: an editor that saves by writing a new file and renaming
// it over the old one replaces the inode, which a watch on the file itself would lose. Events for other names
// in the folder are read and dropped. A burst of events (an editor's write, close, rename) restarts one
// settling timer, so the callback runs once, after the last of them. The timer is a timerfd on the main
// loop's file-descriptor callback rather than an FLTK timeout: FLTK runs a due timeout at the start of a wait
// and may then block in the same wait, so the loop would not see (and say) that the program is idle again.
// The file deleted or moved away counts as a change too, and so does the folder itself deleted or moved: the
// callback then finds no file at the path (an editor that moves the old file aside and writes a new one
// settles with the new file there).
#include "toolkit/toolkit.h"

#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <FL/Fl.H>

#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t kChanges =
    IN_CLOSE_WRITE | IN_MODIFY | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM;
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF;

int watchFd = -1;
int timerFd = -1;
std::string watchedName; // the file's name within its folder
TkWatchCb onChange = nullptr;

void onSettled(int fd, void*) {
    std::uint64_t expirations = 0;
    if (read(fd, &expirations, sizeof expirations) != sizeof expirations) return; // disarmed meanwhile
    if (onChange) onChange();
}

void startSettling() {
    itimerspec settle{};
    settle.it_value.tv_sec = TK_WATCH_SETTLE_MS / 1000;
    settle.it_value.tv_nsec = (TK_WATCH_SETTLE_MS % 1000) * 1000000L;
    timerfd_settime(timerFd, 0, &settle, nullptr); // a running timer starts again
}

// True when the events in the buffer touch the watched name (or some were lost).
bool touchesWatchedFile(const char* buffer, ssize_t length) {
    bool touched = false;
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
        inotify_event event;
        std::memcpy(&event, buffer + at, sizeof event);
        const char* name = buffer + at + sizeof event;
        if (event.mask & (IN_Q_OVERFLOW | kFolderGone)) touched = true;
        if (event.len > 0 && (event.mask & kChanges) && watchedName == name) touched = true;
        at += sizeof event + event.len;
    }
    return touched;
}

void onReadable(int fd, void*) {
    alignas(inotify_event) char buffer[4096];
    bool touched = false;
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        touched = touchesWatchedFile(buffer, n) || touched;
    if (touched) startSettling();
}

void closeFd(int& fd) {
    if (fd < 0) return;
    Fl::remove_fd(fd);
    close(fd);
    fd = -1;
}

void stopWatching() {
    closeFd(watchFd);
    closeFd(timerFd);
    onChange = nullptr;
}

} // namespace

int tkWatchFile(const char* path, TkWatchCb fn) {
    stopWatching();
    if (!path || !*path || !fn) return 0;
    const std::string whole(path);
    const size_t slash = whole.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : whole.substr(0, slash);
    watchedName = slash == std::string::npos ? whole : whole.substr(slash + 1);
    watchFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (watchFd < 0 || timerFd < 0 || watchedName.empty() ||
        inotify_add_watch(watchFd, folder.c_str(), kChanges | kFolderGone) < 0) {
        stopWatching();
        return -1;
    }
    onChange = fn;
    Fl::add_fd(watchFd, FL_READ, onReadable);
    Fl::add_fd(timerFd, FL_READ, onSettled);
    return 0;
}
