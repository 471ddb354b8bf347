// tk_file_dialog.cpp - the file dialog.
#include "toolkit/tk_file_dialog.h"

#include "toolkit/tk_element.h"
#include "toolkit/tk_file_browser.h"
#include "toolkit/tk_message.h"
#include "toolkit/tk_text.h"
#include "toolkit/tk_top_window.h"
#include "toolkit/toolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs one modal dialog from a FileDialog on the stack: run() turns "FILE" into a start folder and
// name, then waits in tkRunModal. Enter and the confirming button lead to accept(), clicks in the
// listing to browse(), which writes the path field and calls accept() for a double-clicked file.
// The outcome travels only through the element's STATUS and VALUE, preset to cancelled, so closing
// without accept() needs no further work.
const char* const kReplaceTitle = N_(" Arquivo Existente ");

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// does not.
bool isDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string workingDirectory() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string("/");
}

// Absolute path without "." and ".." parts or doubled slashes; `base` is the folder a relative path is in.
std::string normalise(const std::string& path, const std::string& base) {
    // With base "/home/a", "../b//c" becomes "/home/a/../b//c", then the parts home, b, c, and so
    // "/home/b/c". An empty path gives the base itself.
    std::string full = path.empty() || path[0] != '/' ? base + "/" + path : path;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= full.size()) {
        size_t slash = full.find('/', start);
        if (slash == std::string::npos) slash = full.size();
        std::string part = full.substr(start, slash - start);
        if (part == "..") {
            // At the root ".." has nothing to remove and is ignored. This works on the text alone:
            // links are not resolved.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string result;
    for (const std::string& part : parts)
        result += "/" + part;
    return result.empty() ? "/" : result;
}

bool isSaveDialog(const TkElement* element) {
    const char* type = tkFindAttribute(element, "DIALOGTYPE");
    return type && !std::strcmp(type, "SAVE");
}

// "*.*" means every file; "a;b" becomes FLTK's "{a,b}".
std::string flPattern(const char* filter) {
    if (!filter || !*filter || !std::strcmp(filter, "*.*")) return "*";
    std::string pattern(filter);
    if (pattern.find(';') == std::string::npos) return pattern;
    for (char& c : pattern) {
        if (c == ';') c = ',';
    }
    return "{" + pattern + "}";
}

// Asks whether a file chosen for saving may replace the one of that name; true for "Sim". Enter answers
// "Nao": a second Enter does not destroy a file by accident.
bool replaceConfirmed(const std::string& full) {
    const std::string name = full.substr(full.rfind('/') + 1);
    // The 256 spare bytes are for the wording around the name; snprintf cuts off anything longer.
    std::vector<char> text(name.size() + 256);
    std::snprintf(text.data(), text.size(),
                  tkText("\n O arquivo \"%s\" ja existe. \n Deseja substitui-lo? \n"), name.c_str());
    // 1 stands for the first button, so every other answer refuses.
    return tkRunBox(tkText(kReplaceTitle), text.data(), {tkText("Sim"), tkText("Nao")}, 2) == 1;
}

// What a save dialog adds to a name without an extension: "." and its "EXTDEFAULT", if any.
std::string defaultExtensionFor(const TkElement* element, const std::string& full) {
    const char* extension = isSaveDialog(element) ? tkFindAttribute(element, "EXTDEFAULT") : nullptr;
    if (!extension || !*extension) return "";
    const std::string name = full.substr(full.rfind('/') + 1);
    // Any dot in the name counts as an extension: with "png", "plot" gets ".png" but "v1.2" gets
    // nothing.
    return name.find('.') == std::string::npos ? std::string(".") + extension : "";
}

class FileDialog {
public:
    explicit FileDialog(TkElement* element);
    void run(int x, int y);

private:
    static void onEnter(Fl_Widget*, void* self) { static_cast<FileDialog*>(self)->accept(); }
    static void onCancel(Fl_Widget*, void* self) { tkCloseWindow(&static_cast<FileDialog*>(self)->window_); }
    static void onBrowse(Fl_Widget*, void* self) { static_cast<FileDialog*>(self)->browse(); }

    void show(const std::string& folder);
    void accept();
    void browse();
    std::string defaultExtension(const std::string& full) const {
        return defaultExtensionFor(element_, full);
    }

    TkElement* element_;
    bool save_;
    TkTopWindow window_;
    Fl_Input* path_;
    TkFileBrowser* browser_;
    std::string folder_;
    std::string pattern_; // the browser keeps a pointer to the text, not a copy
};

FileDialog::FileDialog(TkElement* element)
    : element_(element), save_(isSaveDialog(element)), window_(600, 440, tkFindAttribute(element, "TITLE")) {
    path_ = new Fl_Input(10, 10, 580, 28);
    // Enter must call back even when the text is unchanged, so that a prefilled name can be
    // accepted at once.
    path_->when(FL_WHEN_ENTER_KEY_ALWAYS);
    path_->callback(onEnter, this);
    browser_ = new TkFileBrowser(10, 46, 580, 340);
    browser_->type(FL_HOLD_BROWSER);
    browser_->callback(onBrowse, this);
    pattern_ = flPattern(tkFindAttribute(element, "FILTER"));
    // Set before run() lists the first folder, since loading applies the filter.
    browser_->filter(pattern_.c_str());
    auto* ok = new Fl_Button(390, 398, 95, 30, save_ ? tkText("Salvar") : tkText("Abrir"));
    ok->callback(onEnter, this);
    auto* cancel = new Fl_Button(495, 398, 95, 30, tkText("Cancelar"));
    cancel->callback(onCancel, this);
    window_.end();
    window_.resizable(browser_);
    window_.callback(onCancel, this);
    // Modal from the start: FLTK takes a window as modal only when its native window is made, and Fl::focus
    // in run() makes it before tkRunModal shows it.
    window_.set_modal();
}

void FileDialog::run(int x, int y) {
    const char* file = tkFindAttribute(element_, "FILE");
    std::string start = file ? file : "";
    std::string name;
    std::string folder = workingDirectory();
    if (!start.empty()) {
        std::string full = normalise(start, folder);
        size_t slash = full.rfind('/');
        // "/tmp/a.txt" splits at 4 into "/tmp" and "a.txt"; "/a.txt" splits at 0, where the folder
        // must be "/" and not an empty string.
        folder = isDirectory(full) ? full : (slash == 0 ? "/" : full.substr(0, slash));
        if (!isDirectory(full)) name = full.substr(slash + 1);
    }
    if (name.find_first_of("*?[") != std::string::npos) name.clear(); // a pattern is no file name
    show(folder);
    // Comes after show(), which leaves only the folder in the field.
    path_->value((folder == "/" ? folder : folder + "/").append(name).c_str());
    Fl::focus(path_);
    tkSetAttribute(element_, "STATUS", "-1");
    tkSetAttribute(element_, "VALUE", nullptr);
    tkRunModal(&window_, x, y);
}

// folder_ is kept without a trailing slash, except for the root; the listing and the field get one
// added.
void FileDialog::show(const std::string& folder) {
    folder_ = folder;
    browser_->list(folder == "/" ? folder : folder + "/");
    path_->value((folder == "/" ? folder : folder + "/").c_str());
}

void FileDialog::accept() {
    std::string typed = path_->value();
    if (typed.empty()) return;
    std::string full = normalise(typed, folder_);
    if (isDirectory(full)) return show(full);
    // Added before the existence test, so the question concerns the file that would really be
    // returned: "plot" asks about "plot.png".
    full += defaultExtension(full);
    const bool existing = exists(full);
    if (save_ && existing && !replaceConfirmed(full)) return; // the dialog stays, for another name
    tkSetAttribute(element_, "STATUS", existing ? "0" : "1");
    tkSetAttribute(element_, "VALUE", full.c_str());
    window_.hide();
}

void FileDialog::browse() {
    // Browser lines count from 1; 0 means that no line is selected.
    int line = browser_->value();
    const char* text = line > 0 ? browser_->text(line) : nullptr;
    if (!text) return;
    // Folder lines end in a slash, which normalise drops: "../" within "/home/a" gives "/home".
    std::string full = normalise(text, folder_);
    const bool twice = Fl::event_clicks() != 0;
    if (isDirectory(full)) {
        if (twice)
            show(full);
        else
            path_->value((full == "/" ? full : full + "/").c_str());
        return;
    }
    path_->value(full.c_str());
    // accept() reads the path back from the field, so the field is filled first.
    if (twice) accept();
}

} // namespace

// Returns 0 for a choice and a cancel alike; callers tell them apart by STATUS.
int tkRunFileDialog(TkElement* element, int x, int y) {
    FileDialog dialog(element);
    dialog.run(x, y);
    return 0;
}
