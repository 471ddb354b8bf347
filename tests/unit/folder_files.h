// folder_files.h - for tests that look at what a folder holds: the names in it and a file's bytes.
#pragma once

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

// The names in the folder, "." and ".." left out; empty when the folder cannot be read.
inline std::set<std::string> folderEntries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

// The file's bytes; empty when it cannot be read.
inline std::string fileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
