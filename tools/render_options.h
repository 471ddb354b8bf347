// render_options.h - prizma-render's command line.
//
//   prizma-render MODEL -o OUT [--format png|glb|gltf|stl] [--size WxH | --size N] [--view conic|cylindrical|x|y|z]
//   prizma-render --help | --version
//
// MODEL "-" is standard input. Options take their value as the next argument or after "=" (--size=64x48,
// -o OUT or -oOUT); "--" ends the options. OUT is given once. The output's format is --format's, else its
// name's extension's (.png a picture, .glb a glTF binary file, .gltf a glTF file with external buffers, .stl
// a binary STL file, in any case), or a PNG picture for a name without an extension; another extension
// without --format is refused.
// The picture's size is 800x600 unless given, each side 1 to 16384 pixels; N alone is a square N x N. The
// view is conic unless given. Size and view are for pictures: the geometry formats have no use for them.
// --help and --version need nothing else and win over every other argument. The views are the viewer's own
// view commands (view_commands.h): conic is p, cylindrical o, x y z the axes.
#pragma once

#include <string>

class VglCanvas;

using ViewCommand = void (*)(VglCanvas* canvas);

enum class OutputFormat {
    Png,  // the model's picture
    Glb,  // its geometry as glTF 2.0 binary
    Gltf, // its geometry as glTF 2.0 with external buffers
    Stl,  // its geometry as binary STL
};

struct RenderOptions {
    std::string model;  // a path, or "-" for standard input
    std::string output; // the file to write
    OutputFormat format = OutputFormat::Png;
    int width = 800, height = 600;
    ViewCommand view = nullptr; // the conic view's command after a successful parse
    bool help = false;
    bool version = false;
};

constexpr int RENDER_MAX_SIDE = 16384; // pixels

// The lower-case extension of a file name (after its last '.', in its last part), or "" when it has none.
std::string extensionOf(const std::string& path);
// The format a file name asks for by its extension: .png, .glb, .gltf and .stl (in any case) their own, no
// extension PNG; false (and PNG) for an extension that is none of the four.
bool formatOfFileName(const std::string& path, OutputFormat& format);

// The view command a --view name stands for, or null for a name that is none of the five.
ViewCommand viewCommandNamed(const std::string& name);

// Reads argv[1..argc-1] into options. Returns "" when they make sense, else one line that says what is wrong
// ("unknown option --fov", "bad size \"0x10\": ...", "more than one output file given", ...).
std::string parseRenderOptions(int argc, const char* const* argv, RenderOptions& options);

// The text of --help (several lines, ending in a line break).
const char* renderUsage();
