// prizma_render_main.cpp - prizma-render: draws a model file with the software Z-buffer into a PNG file,
// without a display.
//
//   prizma-render MODEL OUT.png [--size WxH] [--view DX,DY,DZ] [--parallel] [--fov DEGREES]
//
// The camera looks along --view (default 0.6,1,-0.8: from the front, above) at the whole model, whose box
// reaches from z = 0 (or the lowest negative height) up to the larger of the model's size and its tallest
// primitive. Exit status 0 on success; 1 with a message on standard error otherwise, which includes a model
// that did not read completely (the reader's reason, with the line of the failing command) and one that
// cannot be fitted and drawn (model_extent.h): then no picture is written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/model_extent.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "zbuffer/model_picture.h"

namespace {

int fail(const char* message, const char* detail = "", const char* more = "") {
    std::fprintf(stderr, "prizma-render: %s%s%s\n", message, detail, more);
    return 1;
}

int usage() {
    return fail(
        "usage: prizma-render MODEL OUT.png [--size WxH] [--view DX,DY,DZ] [--parallel] [--fov DEGREES]");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    int width = 800, height = 600;
    double view[3] = {0.6, 1.0, -0.8}, fov = 30.0;
    bool perspective = true;
    for (int i = 3; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--size") && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0 ||
                width > 16384 || height > 16384)
                return fail("bad size: ", argv[i]);
        } else if (!std::strcmp(argv[i], "--view") && hasValue) {
            if (std::sscanf(argv[++i], "%lf,%lf,%lf", &view[0], &view[1], &view[2]) != 3)
                return fail("bad view direction: ", argv[i]);
        } else if (!std::strcmp(argv[i], "--fov") && hasValue) {
            fov = std::atof(argv[++i]);
            if (!(fov > 0.0 && fov < 180.0)) return fail("bad field of view: ", argv[i]);
        } else if (!std::strcmp(argv[i], "--parallel")) {
            perspective = false;
        } else {
            return usage();
        }
    }

    FILE* in = std::fopen(argv[1], "r");
    if (!in) return fail("cannot open ", argv[1]);
    const int complete = readModel(in);
    std::fclose(in);
    if (!complete) return fail(argv[1], ": ", readModelFailure());
    ModelExtent extent;
    if (const char* fault = modelExtentFault(extent)) return fail(argv[1], ": ", fault);
    const SnapshotCamera camera = fitModelCamera(view, perspective, fov, width, height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    if (!renderModelPicture(camera, width, height, pixels.data())) return fail("cannot allocate the raster");
    clearModel();
    if (!writePng(argv[2], pixels.data(), width, height)) return fail("cannot write ", argv[2]);
    return 0;
}
