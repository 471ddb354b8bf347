// render_options.cpp - prizma-render's command line (see render_options.h).
#include "tools/render_options.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "glview/view_commands.h"

namespace {

// Turns argv into a RenderOptions in one pass, then judges the result as a whole.
// parseRenderOptions sorts each argument into model, flag or value option; valueOption tries the
// value options by name through optionValue, which also advances the shared index past a separate
// value. Names are looked up in two small tables, one for views and one for formats, the latter
// serving both --format and file extensions. Errors travel back as text, with an empty string for
// success, and the first one is kept while the rest of the line is still read.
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

// "WxH" with both sides whole numbers from 1 to RENDER_MAX_SIDE and nothing else, or "N" for N x N.
bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0, end = 0;
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    // The %d of sscanf would skip leading blanks and accept a sign, so "64x+48" is refused here.
    if (text.find_first_of("+- \t\n") != std::string::npos) return false;
    // At most six characters per side keep the values within int. "64x48" gives w 64, h 48 and end
    // 5; the x is matched but not counted, hence 2.
    if (std::sscanf(text.c_str(), "%6d%*1[x]%6d%n", &w, &h, &end) != 2) {
        if (std::sscanf(text.c_str(), "%6d%n", &w, &end) != 1) return false;
        h = w; // a square
    }
    // Leftover text is a fault: "64x" falls to the square form with end 1 of 3, and "1234567"
    // stops at end 6 of 7.
    if (static_cast<size_t>(end) != text.size()) return false;
    if (w < 1 || h < 1 || w > RENDER_MAX_SIDE || h > RENDER_MAX_SIDE) return false;
    width = w;
    height = h;
    return true;
}

struct NamedFormat {
    const char* name; // for --format, and as the file name's extension after a "."
    OutputFormat format;
};

const NamedFormat kFormats[] = {{"png", OutputFormat::Png},
                                {"glb", OutputFormat::Glb},
                                {"gltf", OutputFormat::Gltf},
                                {"stl", OutputFormat::Stl}};

// Leaves format untouched when no name matches; formatOfFileName relies on this to keep PNG. The
// comparison is exact, so --format PNG is refused while OUT.PNG is accepted.
bool formatNamed(const std::string& name, OutputFormat& format) {
    for (const NamedFormat& f : kFormats) {
        if (name == f.name) {
            format = f.format;
            return true;
        }
    }
    return false;
}

// What the options said so far, beyond the values themselves.
struct Given {
    int outputs = 0;
    bool format = false;
};

// An option that takes a value: its name ("-o", "--size") and the value, from "--size=V", "-oV" or the next
// argument. False when argv[i] is not that option.
bool optionValue(const char* name, int argc, const char* const* argv, int& i, std::string& value,
                 bool& missing) {
    const char* arg = argv[i];
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0) return false;
    // Only a short name takes its value glued on, and there "=" belongs to the value: "-o=a" gives
    // "=a".
    const bool shortOption = name[1] != '-';
    if (arg[n] == '=' && !shortOption) {
        value = arg + n + 1;
    } else if (arg[n] != '\0' && shortOption) {
        value = arg + n;
    } else if (arg[n] != '\0') {
        return false; // --sizes is another option
    } else if (i + 1 < argc) {
        // The next argument is taken whatever it begins with, and i moves on so the caller's loop
        // does not read it again.
        value = argv[++i];
    } else {
        missing = true;
    }
    return true;
}

std::string valueOption(int argc, const char* const* argv, int& i, RenderOptions& o, Given& given) {
    std::string value;
    bool missing = false;
    if (optionValue("-o", argc, argv, i, value, missing) ||
        optionValue("--output", argc, argv, i, value, missing)) {
        if (missing) return "the option -o needs a file name";
        // -o and --output share this count, so one of each is refused too.
        if (given.outputs++ > 0) return "more than one output file given (-o)";
        o.output = value;
    } else if (optionValue("--format", argc, argv, i, value, missing)) {
        given.format = !missing && formatNamed(value, o.format);
        if (!given.format) return "bad format \"" + value + "\": png, glb, gltf or stl";
    } else if (optionValue("--size", argc, argv, i, value, missing)) {
        if (missing || !parseSize(value, o.width, o.height))
            return "bad size \"" + value + "\": WxH or N (N x N), each side 1 to " +
                   std::to_string(RENDER_MAX_SIDE) + " pixels";
    } else if (optionValue("--view", argc, argv, i, value, missing)) {
        // A missing value leaves the name empty, which matches no view, so it ends in the same
        // message.
        o.view = viewCommandNamed(value);
        if (!o.view) return "bad view \"" + value + "\": conic, cylindrical, x, y or z";
    } else {
        return std::string("unknown option ") + argv[i];
    }
    return "";
}

} // namespace

std::string extensionOf(const std::string& path) {
    // Searching for either character finds a slash after the last dot: "out.d/pic" has no
    // extension, "a.tar.gz" has "gz" and "pic." an empty one.
    const size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') return "";
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

bool formatOfFileName(const std::string& path, OutputFormat& format) {
    const std::string extension = extensionOf(path);
    format = OutputFormat::Png;
    return extension.empty() || formatNamed(extension, format);
}

ViewCommand viewCommandNamed(const std::string& name) {
    for (const NamedView& v : kViews)
        if (name == v.name) return v.command;
    return nullptr;
}

std::string parseRenderOptions(int argc, const char* const* argv, RenderOptions& o) {
    o.view = setPerspectiveView;
    std::string error;
    Given given;
    int models = 0;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // A lone "-" is a model name, and after "--" so is everything else.
        if (optionsEnded || arg[0] != '-' || std::strcmp(arg, "-") == 0) {
            if (models++ == 0) o.model = arg;
        } else if (std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            o.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            o.version = true;
        } else if (error.empty()) {
            error = valueOption(argc, argv, i, o, given);
        } else {
            // Called for its step over a separate value, which would otherwise be read as an
            // argument of its own.
            valueOption(argc, argv, i, o, given); // the first fault is the one reported
        }
    }
    // Tested before any error, so a bad option beside --help does not hide the text.
    if (o.help || o.version) return "";
    if (!error.empty()) return error;
    if (models == 0) return "no model file given";
    if (models > 1) return "more than one model file given";
    if (o.output.empty()) return "no output file given (-o OUT.png, OUT.glb, OUT.gltf or OUT.stl)";
    // The right side also sets o.format from the name; it runs only when --format has not chosen
    // one.
    if (!given.format && !formatOfFileName(o.output, o.format))
        return "cannot write \"." + extensionOf(o.output) +
               "\" files: name the output .png, .glb, .gltf or .stl, or give --format png|glb|gltf|stl";
    return "";
}

// The 800x600 and 16384 here are plain text and must be kept in step with RenderOptions and
// RENDER_MAX_SIDE by hand.
const char* renderUsage() {
    return "usage: prizma-render MODEL -o OUT.png [--size WxH|N] [--view conic|cylindrical|x|y|z]\n"
           "       prizma-render MODEL -o OUT.glb|OUT.gltf|OUT.stl\n"
           "       prizma-render --help | --version\n"
           "Draws a Prizma model file (\"-\": standard input) with the software Z-buffer into an RGB PNG "
           "file,\n"
           "in the viewer's view of that name, fitted as the viewer fits a model it opens; or writes the "
           "model's\n"
           "solids as glTF 2.0 binary (.glb, y up, up to 4 GiB), glTF 2.0 with its data in files beside it\n"
           "(.gltf: OUT.bin, or OUT-1.bin, OUT-2.bin, ... of 1 GiB at most, for any size) or binary STL\n"
           "(.stl, z up). No display needed.\n"
           "  -o, --output OUT      the file to write, given once; its extension picks the format (none: "
           "png)\n"
           "  --format FORMAT       png, glb, gltf or stl, whatever the output's name (needed for another\n"
           "                        extension)\n"
           "  --size WxH, --size N  picture size in pixels, or N x N (default 800x600; each side 1 to "
           "16384)\n"
           "  --view NAME           conic (default, the viewer's p), cylindrical (o), x, y or z\n"
           "  --help, --version     this text; the program's version\n"
           "Exit status: 0 file written, 1 the model could not be read or drawn or the file not written\n"
           "(one line on standard error), 2 bad arguments.\n";
}
