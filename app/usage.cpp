// usage.cpp - the viewer's --help text (see usage.h).
#include "app/usage.h"

#include <cstring>

// Keeps the help text as one constant string and recognises the arguments that ask for it;
// runPrizma makes that test before it opens the toolkit, so the help prints even where there is no
// display.
const char* viewerUsage() {
    return "usage: prizma [model-file]\n"
           "Shows a model file of %-commands as lit solids; the file reloads when it changes on disk.\n"
           "\n"
           "keys:\n"
           "  Ctrl+O                 open a model file\n"
           "  Ctrl+G                 save the model (the heights as edited) as a model file\n"
           "  u, U                   undo, redo a height change (a valuator drag or a typed value is one)\n"
           "  Ctrl+S                 the snapshot window (software Z-buffer); there, save its picture\n"
           "  Ctrl+M, Ctrl+Z, Ctrl+N manipulate, zoom for one gesture, walk\n"
           "  p, o, x, y, z          conic view, cylindrical projection, views along the axes\n"
           "  f, r                   reset the view\n"
           "  m                      measure between two clicks on the ground\n"
           "  e                      the axes triad on and off\n"
           "  h, H                   help overlay on and off\n"
           "  Ctrl+I                 information box\n"
           "  Ctrl+Q                 quit (asking first when heights are unsaved)\n";
}

bool wantsUsage(int argc, char** argv) {
    // The count is tested first, so argv[1] is not compared when the program runs without
    // arguments. Only an exact match in first place counts: "prizma a.prz --help" gives false and
    // goes on to open a.prz.
    return argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}
