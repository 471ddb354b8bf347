// tk_load.cpp - loading description files into elements.
#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_description.h"
#include "toolkit/tk_element.h"
#include "toolkit/tk_text.h"
#include "toolkit/toolkit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string loadError;    // the text tkLoad returned last
TkDescription lastLoaded; // the description tkLoad or tkLoadBuffer built last, for tkCheckDescription

TkKind kindOf(const std::string& kind) {
    if (kind == "dialog") return TkKind::Dialog;
    if (kind == "vbox") return TkKind::VBox;
    if (kind == "hbox") return TkKind::HBox;
    if (kind == "label") return TkKind::Label;
    if (kind == "text") return TkKind::Text;
    if (kind == "valuator") return TkKind::Valuator;
    if (kind == "glcanvas") return TkKind::GlCanvas;
    if (kind == "canvas") return TkKind::Canvas;
    return TkKind::Fill;
}

// A name of the file may already be taken by an element of an earlier load or made in code.
bool findTakenName(const TkDescElement& d, const TkDescElement** taken) {
    if (!d.name.empty() && tkNameInUse(d.name)) {
        *taken = &d;
        return true;
    }
    for (const auto& child : d.children) {
        if (findTakenName(*child, taken)) return true;
    }
    return false;
}

TkElement* makeElement(const TkDescElement& d, TkElement* parent) {
    TkElement* element = tkNewElement(kindOf(d.kind), d.name);
    element->parent = parent;
    for (const auto& attribute : d.attributes) // a title is a text for the user, in the user's language
        element->attributes[attribute.first] =
            attribute.first == "TITLE" ? tkText(attribute.second.c_str()) : attribute.second;
    for (const auto& child : d.children)
        element->children.push_back(makeElement(*child, element));
    return element;
}

const char* parseAndBuild(const char* fileName, const std::string& text) {
    TkDescription description;
    if (!tkParseDescription(fileName, text.data(), text.size(), &description, &loadError))
        return loadError.c_str();
    for (const auto& element : description.elements) {
        const TkDescElement* taken = nullptr;
        if (findTakenName(*element, &taken)) {
            loadError = std::string(fileName) + ":" + std::to_string(taken->line) + ":" +
                        std::to_string(taken->column) + ": name '" + taken->name + "' is already in use";
            return loadError.c_str();
        }
    }
    for (const auto& element : description.elements)
        makeElement(*element, nullptr);
    lastLoaded = std::move(description);
    return nullptr;
}

// Where a relative description file is looked for after the working directory: beside the executable, then
// in ../share/<executable's name>/ from its folder (an installed program: bin/prizma, share/prizma/).
std::vector<std::string> placesNearExecutable(const char* fileName) {
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return {};
    exe[n] = '\0';
    const std::string path(exe);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    const std::string folder = path.substr(0, slash + 1), name = path.substr(slash + 1);
    return {folder + fileName, folder + "../share/" + name + "/" + fileName};
}

// Why a file of that kind is no description file, or null for a regular file.
const char* kindFault(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return nullptr;
    return S_ISDIR(status.st_mode) ? "a folder, not a description file" : "not a regular file";
}

// Reads at most one byte more than the parser accepts, so that a huge file is refused without being read.
// Only a regular file: its kind is tested before it is opened (a named pipe would block start-up for good),
// and it is opened without blocking all the same, in case another file takes the name in between. Null, or
// why the file cannot be read.
const char* readFile(const std::string& path, std::string* text) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return std::strerror(errno);
    if (const char* why = kindFault(status)) return why;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const char* why = fstat(fd, &status) != 0 ? std::strerror(errno) : kindFault(status);
    text->resize(TK_DESC_MAX_BYTES + 1);
    size_t filled = 0;
    while (!why && filled < text->size()) {
        const ssize_t n = read(fd, &(*text)[filled], text->size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    close(fd);
    text->resize(filled);
    return why;
}

} // namespace

const char* tkLoad(const char* fileName) {
    if (!fileName || !*fileName) {
        loadError = "(no file name): file not found";
        return loadError.c_str();
    }
    std::string path = fileName;
    if (fileName[0] != '/' && access(fileName, F_OK) != 0) {
        for (const std::string& place : placesNearExecutable(fileName)) {
            if (access(place.c_str(), F_OK) != 0) continue;
            path = place;
            break;
        }
    }
    std::string text;
    if (const char* why = readFile(path, &text)) {
        loadError = std::string(fileName) + ": " + why;
        return loadError.c_str();
    }
    return parseAndBuild(fileName, text);
}

const char* tkLoadBuffer(const char* text) {
    if (!text) text = "";
    return parseAndBuild("(buffer)", text);
}

TkBreach tkCheckDescription(const TkNeed* needs, std::size_t count) {
    return tkDescriptionBreach(lastLoaded, needs, count, tkCallbackFits);
}
