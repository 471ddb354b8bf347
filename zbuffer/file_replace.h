// file_replace.h - writing a whole file so that it is never seen half-written.
//
// The bytes go to a new temporary file in the target's own folder (".<name>.XXXXXX", a unique name made by
// mkstemp), which is flushed to the disk and then renamed over the target in one step. A reader of the target
// sees either its old contents or all of the new ones; a crash or a failure at any step leaves the target as
// it was and removes the temporary. A new file gets the usual permissions (0666 less the umask); a file that
// is replaced keeps its own. A symbolic link at the target is replaced by the file, not followed.
#pragma once

#include <cstddef>
#include <string>

// Writes size bytes as the file at path. True on success; false with the system's reason in `reason`
// ("Permission denied", "No such file or directory", "Is a directory", ...) otherwise.
bool replaceFile(const char* path, const void* bytes, std::size_t size, std::string& reason);
