// render_options.cpp - prizma-render's command line (see render_options.h).
#include "tools/render_options.h"

#include <cstdio>
#include <cstring>

#include "glview/view_commands.h"

namespace {

struct NamedView {
    const char* name;
    ViewCommand command;
};

const NamedView kViews[] = {
    {"conic", setPerspectiveView},
    {"cylindrical", setParallelView},
    {"x", setViewX},
    {"y", setViewY},
    {"z", setViewZ},
};

// "WxH" with both sides whole numbers from 1 to RENDER_MAX_SIDE and nothing else.
bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0, end = 0;
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    if (std::sscanf(text.c_str(), "%6d%*1[x]%6d%n", &w, &h, &end) != 2) return false;
    if (static_cast<size_t>(end) != text.size() || text.find_first_of("+- \t\n") != std::string::npos)
        return false;
    if (w < 1 || h < 1 || w > RENDER_MAX_SIDE || h > RENDER_MAX_SIDE) return false;
    width = w;
    height = h;
    return true;
}

// An option that takes a value: its name ("-o", "--size") and the value, from "--size=V", "-oV" or the next
// argument. False when argv[i] is not that option.
bool optionValue(const char* name, int argc, const char* const* argv, int& i, std::string& value,
                 bool& missing) {
    const char* arg = argv[i];
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0) return false;
    const bool shortOption = name[1] != '-';
    if (arg[n] == '=' && !shortOption) {
        value = arg + n + 1;
    } else if (arg[n] != '\0' && shortOption) {
        value = arg + n;
    } else if (arg[n] != '\0') {
        return false; // --sizes is another option
    } else if (i + 1 < argc) {
        value = argv[++i];
    } else {
        missing = true;
    }
    return true;
}

std::string valueOption(int argc, const char* const* argv, int& i, RenderOptions& o) {
    std::string value;
    bool missing = false;
    if (optionValue("-o", argc, argv, i, value, missing) ||
        optionValue("--output", argc, argv, i, value, missing)) {
        if (missing) return "the option -o needs a file name";
        o.output = value;
    } else if (optionValue("--size", argc, argv, i, value, missing)) {
        if (missing || !parseSize(value, o.width, o.height))
            return "bad size \"" + value + "\": WxH, each side 1 to " + std::to_string(RENDER_MAX_SIDE) +
                   " pixels";
    } else if (optionValue("--view", argc, argv, i, value, missing)) {
        o.view = viewCommandNamed(value);
        if (!o.view) return "bad view \"" + value + "\": conic, cylindrical, x, y or z";
    } else {
        return std::string("unknown option ") + argv[i];
    }
    return "";
}

} // namespace

ViewCommand viewCommandNamed(const std::string& name) {
    for (const NamedView& v : kViews)
        if (name == v.name) return v.command;
    return nullptr;
}

std::string parseRenderOptions(int argc, const char* const* argv, RenderOptions& o) {
    o.view = setPerspectiveView;
    std::string error;
    int models = 0;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (optionsEnded || arg[0] != '-' || std::strcmp(arg, "-") == 0) {
            if (models++ == 0) o.model = arg;
        } else if (std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            o.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            o.version = true;
        } else if (error.empty()) {
            error = valueOption(argc, argv, i, o);
        } else {
            valueOption(argc, argv, i, o); // the first fault is the one reported
        }
    }
    if (o.help || o.version) return "";
    if (!error.empty()) return error;
    if (models == 0) return "no model file given";
    if (models > 1) return "more than one model file given";
    if (o.output.empty()) return "no output file given (-o OUT.png)";
    return "";
}

const char* renderUsage() {
    return "usage: prizma-render MODEL -o OUT.png [--size WxH] [--view conic|cylindrical|x|y|z]\n"
           "       prizma-render --help | --version\n"
           "Draws a Prizma model file (\"-\": standard input) with the software Z-buffer into an RGB PNG "
           "file,\n"
           "in the viewer's view of that name, fitted as the viewer fits a model it opens. No display "
           "needed.\n"
           "  -o, --output OUT.png  the picture to write\n"
           "  --size WxH            picture size in pixels (default 800x600; each side 1 to 16384)\n"
           "  --view NAME           conic (default, the viewer's p), cylindrical (o), x, y or z\n"
           "  --help, --version     this text; the program's version\n"
           "Exit status: 0 picture written, 1 the model could not be read or drawn or the picture not\n"
           "written, 2 bad arguments.\n";
}
