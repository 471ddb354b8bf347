// The Z-buffer's pictures and depth buffers, pinned bit for bit: every scene below is rendered and the
// hashes of its image and of its final depth buffer are compared with the values the renderer has always
// produced. A faster renderer must keep every one of them.
//
// Scenes: the sample models, the cross-check scenes, crowded random scenes (solids cutting into each
// other, coincident faces, cameras whose near plane cuts through the model), the large-model grid whose
// facets are mostly smaller than a pixel, and a soup of raw polygons; at sizes from 1 x 1 up.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "canvas2d/canvas2d.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "picture/model_drawing.h"
#include "picture/model_picture.h"
#include "unit/zbuffer/test_scenes.h"
#include "zbuffer/batch.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

namespace {

struct Hashes {
    std::uint64_t image, depth;
};

Hashes hashesOf(const std::vector<std::uint32_t>& image, int width, int height,
                const std::uint32_t* depth = zbDepthBuffer) {
    return {pictureHash(image.data(), image.size()),
            pictureHash(depth, static_cast<std::size_t>(width) * height)};
}

// The model list rendered as the snapshot does it, on one thread and on several wherever there is enough
// work: every picture must be the same.
Hashes renderModel(const SnapshotCamera& camera, int width, int height) {
    const int threadCounts[] = {1, 2, 3, 8, ZB_ALL_THREADS};
    Hashes result[5];
    for (int pass = 0; pass < 5; ++pass) {
        std::vector<std::uint32_t> image(static_cast<std::size_t>(width) * height);
        ZbRaster raster;
        EXPECT_EQ(renderModelPicture(raster, camera, width, height, image.data(), threadCounts[pass]), 1);
        result[pass] = hashesOf(image, width, height, raster.depth);
        EXPECT_TRUE(result[pass].image == result[0].image && result[pass].depth == result[0].depth)
            << threadCounts[pass] << " threads draw another picture than one";
    }
    return result[0];
}

class PictureHashes : public ::testing::Test {
protected:
    void TearDown() override { clearModel(); }
    // Records a mismatch with the line to paste when the pinned value is first written.
    void check(const std::string& name, Hashes actual, Hashes expected) {
        EXPECT_TRUE(actual.image == expected.image && actual.depth == expected.depth)
            << name << ": got {0x" << std::hex << actual.image << "ull, 0x" << actual.depth << "ull}";
    }
};

const double kFront[3] = {0.6, 1.0, -0.8};
const double kAbove[3] = {0.0, 0.0, -1.0};
const double kCorner[3] = {-0.7, -0.6, -0.8};

TEST_F(PictureHashes, SampleModels) {
    struct Case {
        const char* file;
        int width, height;
        const double* view;
        bool perspective;
        Hashes expected;
    };
    const Case cases[] = {
        {"examples/scene.prz", 800, 600, kFront, true, {0x2921decef7dbe724ull, 0x16aa0fb667fe6996ull}},
        {"examples/scene.prz", 123, 77, kAbove, false, {0x9bbd5caacf19369eull, 0x5f53dbbfbef70a46ull}},
        {"examples/shapes.prz", 800, 600, kFront, true, {0x72dce4210e68e244ull, 0x21acd9727df2504eull}},
        {"examples/shapes.prz", 640, 480, kCorner, false, {0xb2d52f10a58f961aull, 0xf80cd5481e8754a5ull}},
        {"examples/overlap.prz", 800, 600, kFront, true, {0x701fae7d427878ecull, 0x27d8b1523ada9254ull}},
        {"examples/overlap.prz", 1, 1, kFront, true, {0x1c286b4d61a04bfeull, 0x315446a086a23133ull}},
        {"examples/flat.prz", 800, 600, kFront, true, {0x7107e8a30066ea1full, 0xfde84a465599e8cdull}},
        {"examples/flat.prz", 333, 177, kAbove, true, {0x5942816669d2409aull, 0x33aa8221afc9b673ull}},
    };
    const char* root = std::getenv("PRIZMA_SOURCE_DIR");
    for (const Case& c : cases) {
        const std::string path = std::string(root ? root : ".") + "/" + c.file;
        FILE* in = std::fopen(path.c_str(), "r");
        ASSERT_NE(in, nullptr) << path;
        readModel(in);
        std::fclose(in);
        ASSERT_NE(modelHead, nullptr) << c.file;
        const SnapshotCamera camera = fitModelCamera(c.view, c.perspective, 30.0, c.width, c.height);
        check(std::string(c.file) + " " + std::to_string(c.width) + "x" + std::to_string(c.height),
              renderModel(camera, c.width, c.height), c.expected);
        clearModel();
    }
}

// The scenes and cameras of the cross-check against OpenGL, with the snapshot's own light.
TEST_F(PictureHashes, CrossCheckScenes) {
    const struct {
        bool perspective;
        double view[3];
    } cameras[] = {
        {true, {0.2, 1.0, -0.9}},  {true, {-0.7, -0.6, -0.8}}, {true, {0.1, 0.3, -1.0}},
        {false, {0.2, 1.0, -0.9}}, {false, {-1.0, 0.3, -0.7}}, {false, {0.0, 0.0, -1.0}},
    };
    const Hashes expected[12] = {
        {0xb5ae6bf7c6c12c46ull, 0x23d920126603a64ull},  {0xeb430ae489ead061ull, 0x1802b20703945897ull},
        {0xb4a9005c1e6c4e07ull, 0xa07de317f2636ab6ull}, {0xdedb18ee3a76296eull, 0x6018ce81ae8bc132ull},
        {0x36c15885eb74c1beull, 0xddc337b65ecdf89aull}, {0xc0b693ddbf8bb383ull, 0x4898fc90c426fb54ull},
        {0x6c896d6e7ce67212ull, 0x26425bab609f2095ull}, {0xa97f1437f31c9a95ull, 0xf417f1ce355d390ull},
        {0xd89e20aa53e25ca0ull, 0xc774c0bc10e0bdeeull}, {0x7bef9f022e247ffcull, 0xc995f0c4899b333ull},
        {0xb9e20ff678fa28f2ull, 0xd9c7eb35bb73d63full}, {0x103cd4cfb49f7bd6ull, 0xc2f4d2e8d8fd87dfull},
    };
    for (int trial = 0; trial < 12; ++trial) {
        std::mt19937 rng(4242 + trial);
        double boxMin[3], boxMax[3];
        buildSeparateSolids(rng, boxMin, boxMax);
        const auto& cam = cameras[trial % 6];
        const SnapshotCamera camera =
            fitSnapshotCamera(boxMin, boxMax, cam.view, cam.perspective, 35.0, 320.0 / 240.0);
        check("cross-check seed " + std::to_string(4242 + trial), renderModel(camera, 320, 240),
              expected[trial]);
        clearModel();
    }
}

// Crowded scenes at many sizes; the last camera of each seed sits inside the scene, so that facets reach
// behind the eye and through the near plane and are dropped.
TEST_F(PictureHashes, CrowdedScenes) {
    struct Case {
        unsigned seed;
        int solids, width, height;
        Hashes expected[3]; // from the front (perspective), from a corner (parallel), from inside
    };
    const Case cases[] = {
        {11,
         40,
         5,
         4,
         {{0x1afaa8ba702830b0ull, 0x8e6da0063692807full},
          {0xbea5fbf3b2512f88ull, 0x65c7bc2ec5af4b71ull},
          {0x4417d16ec469fd44ull, 0x324096d153df3887ull}}},
        {12,
         40,
         12,
         9,
         {{0x44ea7b4202939963ull, 0x75680b9bb2717908ull},
          {0x26ca5433bd15da54ull, 0x6d05f31db0cbed0ull},
          {0x24cb76604b2fc681ull, 0x321a55b3bf6ad54eull}}},
        {13,
         60,
         17,
         11,
         {{0x94aeb76b5f811b12ull, 0x1aac32dd4f45f4c1ull},
          {0xd024a2a09887208dull, 0x6af015d055abad85ull},
          {0x987a2e512d4bb6e4ull, 0xdafca13e2a5c5e6full}}},
        {14,
         80,
         64,
         48,
         {{0xe4e46ffaa1313569ull, 0xfda7c920cbc5e151ull},
          {0x2b447e8b8188e30bull, 0x3f563aed3c5729e4ull},
          {0xfbbe7fe17eb86fd3ull, 0x8eb1c0290929f1a3ull}}},
        {15,
         120,
         320,
         240,
         {{0xf3b723d4390b423dull, 0xb29c9411e00ee8fcull},
          {0x3fbc348452524bd0ull, 0x6ebfb4cd7ed0812ull},
          {0x2e9168ec8720ec93ull, 0xa9c938b419b68875ull}}},
        {16,
         200,
         801,
         599,
         {{0x56d1abecf0c8f9aull, 0x8c6077a6c332a370ull},
          {0x144f627b1b2dc0b5ull, 0xfbcaedcb57c39ce5ull},
          {0x1a033fccac9bbdc7ull, 0x2f5296a19ecdf2f9ull}}},
    };
    for (const Case& c : cases) {
        std::mt19937 rng(c.seed);
        buildCrowdedSolids(rng, c.solids);
        const double boxMin[3] = {-14, -14, -2}, boxMax[3] = {14, 14, 8};
        const double aspect = double(c.width) / c.height;
        SnapshotCamera cams[3] = {fitSnapshotCamera(boxMin, boxMax, kFront, true, 40.0, aspect),
                                  fitSnapshotCamera(boxMin, boxMax, kCorner, false, 40.0, aspect),
                                  fitSnapshotCamera(boxMin, boxMax, kFront, true, 70.0, aspect)};
        SnapshotCamera& inside = cams[2];
        for (int k = 0; k < 3; ++k) // four fifths of the way to the centre, with a short near distance
            inside.eye[k] += 0.8 * (inside.centre[k] - inside.eye[k]);
        inside.nearDist = 0.5;
        inside.top = inside.nearDist * std::tan(35.0 * 3.14159265358979 / 180);
        inside.bottom = -inside.top;
        inside.right = inside.top * aspect;
        inside.left = -inside.right;
        for (int k = 0; k < 3; ++k)
            check("crowded seed " + std::to_string(c.seed) + " camera " + std::to_string(k),
                  renderModel(cams[k], c.width, c.height), c.expected[k]);
        clearModel();
    }
}

// The large-model grid, where nearly every facet is smaller than a pixel.
TEST_F(PictureHashes, LargeModelGrid) {
    struct Case {
        int count, width, height;
        const double* view;
        Hashes expected;
    };
    const Case cases[] = {
        {3000, 1920, 1080, kFront, {0xe3425d0635c65947ull, 0x2011e22ba1bf3db2ull}},
        {3000, 640, 360, kCorner, {0x6448f3764d3fc7f8ull, 0xb71bfd3a6afc4739ull}},
        {20000, 1920, 1080, kFront, {0xe0a113821b253e9full, 0x3c6c9f6ffe1d86c5ull}},
    };
    for (const Case& c : cases) {
        buildTown(c.count);
        const SnapshotCamera camera = fitModelCamera(c.view, true, 30.0, c.width, c.height);
        check("grid of " + std::to_string(c.count) + " at " + std::to_string(c.width) + "x" +
                  std::to_string(c.height),
              renderModel(camera, c.width, c.height), c.expected);
        clearModel();
    }
}

// Raw polygons through zbBeginPolygon, zbAddVertex and zbEndPolygon, drawn at once and in a batch (the
// largest soup fills the batch's queue more than once and is drawn in two bands).
TEST_F(PictureHashes, PolygonSoup) {
    struct Case {
        unsigned seed;
        int polygons, width, height;
        Hashes expected;
    };
    const Case cases[] = {
        {21, 50, 6, 5, {0xad52fcb775f48e7full, 0xca72d817fac3aa0bull}},
        {22, 200, 9, 7, {0xd898c08c85b24e2full, 0xc3ed6d43d744ab21ull}},
        {23, 400, 100, 100, {0x7d4701690f0e96daull, 0x8701612cba032e49ull}},
        {24, 800, 320, 240, {0xfd91ca5d5a09fbb6ull, 0x4890d1d1aa591a30ull}},
        {25, 1500, 1920, 1080, {0xf479176ae8fee606ull, 0xa3c1e5b053ef44b7ull}},
        {26, 140000, 64, 48, {0xd771c119f2a086fcull, 0x25e34018333f56c0ull}},
    };
    for (const Case& c : cases) {
        // at once; in a batch on one thread and on several; on several with queues so short that the
        // threads meet often, each band scanning queues that others are still gathering or scanning
        const struct {
            int threads;
            std::size_t queueLength;
        } modes[] = {{0, 0}, {1, 0}, {2, 0}, {5, 0}, {ZB_ALL_THREADS, 0}, {2, 600}, {ZB_ALL_THREADS, 97}};
        for (const auto& mode : modes) {
            const bool batch = mode.threads > 0;
            zbSetBatchQueueLength(mode.queueLength);
            prjWidth = c.width;
            prjHeight = c.height;
            ASSERT_EQ(zbInit(), 1);
            std::vector<std::uint32_t> image(static_cast<std::size_t>(c.width) * c.height, 0xBFBFBF);
            Canvas2D* canvas = c2dCreate(image.data(), c.width, c.height);
            Canvas2D* previous = c2dActivate(canvas);
            std::mt19937 rng(c.seed);
            if (batch) zbBeginBatch(mode.threads);
            drawPolygonSoup(rng, c.polygons);
            if (batch) zbEndBatch();
            c2dActivate(previous);
            c2dKill(canvas);
            check("soup seed " + std::to_string(c.seed) + (batch ? " in a batch" : "") + " on " +
                      std::to_string(mode.threads) + " threads" +
                      (mode.queueLength ? " of short queues" : ""),
                  hashesOf(image, c.width, c.height), c.expected);
        }
    }
    zbSetBatchQueueLength(0);
}

// FNV-1a of the canvas calls observed, in order.
void hashCall(void* user, int op, int x1, int y1, int x2, int y2, std::uint32_t color) {
    std::uint64_t& h = *static_cast<std::uint64_t*>(user);
    for (const std::uint32_t word :
         {static_cast<std::uint32_t>(op), static_cast<std::uint32_t>(x1), static_cast<std::uint32_t>(y1),
          static_cast<std::uint32_t>(x2), static_cast<std::uint32_t>(y2), color})
        h = pictureHash(&word, 1) ^ (h * FNV_PRIME);
}

// The camera these call sequences were pinned with: the model's box in the plane, z from 0 up to the larger
// of its size and its tallest solid (the crowded scene has negative heights, which fitModelCamera now
// includes in its box).
SnapshotCamera pinnedCallsCamera(int width, int height) {
    double boxMin[3] = {0, 0, 0}, boxMax[3] = {1, 1, 1};
    modelBox(boxMin[0], boxMax[0], boxMin[1], boxMax[1]);
    double tallest = 0.0;
    for (const Prm& p : modelPrms()) {
        tallest = std::fmax(tallest, p.height);
    }
    boxMax[2] = std::fmax(tallest, std::fmax(boxMax[0] - boxMin[0], boxMax[1] - boxMin[1]));
    return fitSnapshotCamera(boxMin, boxMax, kFront, true, 30.0, double(width) / height);
}

// While a test watches the canvas calls, the model is drawn with the very calls, in the very order, that
// drawing each facet at once makes.
TEST_F(PictureHashes, CanvasCallsWhileWatched) {
    struct Case {
        const char* name;
        int width, height;
        std::uint64_t expected;
    };
    const Case cases[] = {{"crowded seed 15", 320, 240, 0x33f49ed6e968aac2ull},
                          {"grid of 3000", 640, 360, 0x62125af59dedd2a3ull}};
    for (const Case& c : cases) {
        if (c.name[0] == 'c') {
            std::mt19937 rng(15);
            buildCrowdedSolids(rng, 120);
        } else {
            buildTown(3000);
        }
        prjWidth = c.width;
        prjHeight = c.height;
        ASSERT_EQ(zbInit(), 1);
        std::vector<std::uint32_t> image(static_cast<std::size_t>(c.width) * c.height);
        Canvas2D* canvas = c2dCreate(image.data(), c.width, c.height);
        Canvas2D* previous = c2dActivate(canvas);
        std::uint64_t calls = FNV_OFFSET_BASIS;
        c2dSetTrace(hashCall, &calls);
        loadSnapshotCamera(pinnedCallsCamera(c.width, c.height));
        drawModelZbuffer(nullptr, false, ZB_ALL_THREADS);
        c2dActivate(previous);
        c2dKill(canvas);
        EXPECT_EQ(calls, c.expected) << c.name << ": got 0x" << std::hex << calls << "ull";
        clearModel();
    }
}

} // namespace
