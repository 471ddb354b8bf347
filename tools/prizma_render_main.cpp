// prizma_render_main.cpp - prizma-render: draws a model file with the software Z-buffer into a PNG file, in
// one of the viewer's views, without a display (render_options.h lists the command line).
//
// Exit status 0 when the picture was written; 1 when the model could not be opened, read or drawn or the
// picture not written (one line on standard error; for a command of the model that failed, its line and
// column as FILE:LINE:COLUMN:); 2 for bad arguments (one line on standard error).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/render_options.h"
#include "tools/view_picture.h"
#include "zbuffer/model_picture.h"

namespace {

constexpr int kWritten = 0, kNoPicture = 1, kBadArguments = 2;

int badArguments(const std::string& why) {
    std::fprintf(stderr, "prizma-render: %s (see prizma-render --help)\n", why.c_str());
    return kBadArguments;
}

int noPicture(const std::string& what, const std::string& why) {
    std::fprintf(stderr, "prizma-render: %s: %s\n", what.c_str(), why.c_str());
    return kNoPicture;
}

// The model's stream: standard input for "-".
FILE* openModel(const std::string& path) {
    return path == "-" ? stdin : std::fopen(path.c_str(), "r");
}

int render(const RenderOptions& o) {
    const std::string name = o.model == "-" ? "<stdin>" : o.model;
    FILE* in = openModel(o.model);
    if (!in) return noPicture(name, std::strerror(errno));
    std::vector<std::uint32_t> pixels;
    const ViewPictureFault fault = renderViewPicture(in, o.view, o.width, o.height, pixels);
    if (in != stdin) std::fclose(in);
    if (fault.line > 0)
        return noPicture(name + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column),
                         fault.reason);
    if (!fault.reason.empty()) return noPicture(name, fault.reason);
    if (!writePng(o.output.c_str(), pixels.data(), o.width, o.height))
        return noPicture(o.output, "cannot write the picture");
    return kWritten;
}

} // namespace

int main(int argc, char** argv) {
    RenderOptions options;
    const std::string error = parseRenderOptions(argc, argv, options);
    if (options.help) {
        std::fputs(renderUsage(), stdout);
        return kWritten;
    }
    if (options.version) {
        std::printf("prizma-render %s\n", PRIZMA_VERSION);
        return kWritten;
    }
    if (!error.empty()) return badArguments(error);
    return render(options);
}
