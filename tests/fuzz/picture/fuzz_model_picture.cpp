// libFuzzer target for the whole headless load path, as prizma-render runs it: the file's bytes are read into
// the model list; a model that modelExtentFault accepts gets its picture box, a camera fitted to it and a
// 64 x 48 snapshot from the software Z-buffer, encoded as PNG bytes, which must read back as such a PNG. The
// model is drawn whether or not it read completely (prizma-render stops there, the path below must not need
// to). Under AddressSanitizer and UndefinedBehaviorSanitizer every step must stay defined: no overflowing
// conversion to an integer, no out-of-range pixel, no overrun.
#include "model/model_extent.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "picture/model_picture.h"
#include "picture/png_writer.h"
#include "picture/picture_camera.h"
#include "unit/picture/png_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int WIDTH = 64, HEIGHT = 48;

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "load path check failed: %s\n", what);
    std::abort();
}

// Views the picture may take, chosen by the input's size: prizma-render's default, along each axis, and one
// from below; perspective and parallel.
const double VIEWS[][3] = {{0.6, 1.0, -0.8}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}, {-0.3, 0.2, 1}};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::freopen("/dev/null", "w", stdout)) std::abort(); // the reader's console message
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FILE* stream = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    check(stream != nullptr, "fmemopen");
    readModel(stream);
    std::fclose(stream);

    ModelExtent extent;
    if (!modelExtentFault(extent)) {
        double boxMin[3], boxMax[3];
        modelPictureBox(extent, boxMin, boxMax);
        const double* view = VIEWS[size % 5];
        const bool perspective = (size / 5) % 2 == 0;
        const SnapshotCamera camera =
            fitSnapshotCamera(boxMin, boxMax, view, perspective, 30.0, double(WIDTH) / HEIGHT);
        std::vector<std::uint32_t> pixels(WIDTH * HEIGHT);
        check(renderModelPicture(camera, WIDTH, HEIGHT, pixels.data(), 1) == 1, "render");
        std::vector<unsigned char> png, rows;
        check(encodePng(pixels.data(), WIDTH, HEIGHT, png), "encode");
        const char* fault = pngFault(png, WIDTH, HEIGHT, rows);
        check(fault == nullptr, fault);
    }
    clearModel();
    return 0;
}
