// render_options.h - prizma-render's command line.
//
//   prizma-render MODEL -o OUT.png [--size WxH] [--view conic|cylindrical|x|y|z] [--help] [--version]
//
// MODEL "-" is standard input. Options take their value as the next argument or after "=" (--size=64x48,
// -o OUT or -oOUT); "--" ends the options. The size is 800x600 unless given, each side 1 to 16384 pixels; the
// view is conic unless given. --help and --version need nothing else and win over every other argument.
// The views are the viewer's own view commands (view_commands.h): conic is p, cylindrical o, x y z the axes.
#pragma once

#include <string>

class VglCanvas;

using ViewCommand = void (*)(VglCanvas* canvas);

struct RenderOptions {
    std::string model;  // a path, or "-" for standard input
    std::string output; // the PNG file to write
    int width = 800, height = 600;
    ViewCommand view = nullptr; // the conic view's command after a successful parse
    bool help = false;
    bool version = false;
};

constexpr int RENDER_MAX_SIDE = 16384; // pixels

// The view command a --view name stands for, or null for a name that is none of the five.
ViewCommand viewCommandNamed(const std::string& name);

// Reads argv[1..argc-1] into options. Returns "" when they make sense, else one line that says what is wrong
// ("unknown option --fov", "bad size 0x10: each side 1 to 16384 pixels", ...).
std::string parseRenderOptions(int argc, const char* const* argv, RenderOptions& options);

// The text of --help (several lines, ending in a line break).
const char* renderUsage();
