// The layout of a glTF binary file: parts of at most 65535 vertices per colour, each colour's parts side by
// side in the byte areas, bounds in glTF coordinates (the model's +z up as +y), and the JSON that describes it.
#include "tools/export/glb_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "tools/export/glb_json.h"
#include "tools/export/gltf_writer.h"

namespace {

class GlbPlanTest : public ::testing::Test {
protected:
    void TearDown() override { clearModel(); }

    static void circles(int count, long color) {
        for (int i = 0; i < count; ++i) {
            Circ* c = new Circ(false);
            c->cx = i;
            c->color = color;
            c->height = 1;
        }
    }
};

struct PlaceCase {
    const char* name;
    std::uint32_t held; // vertices the current part holds
    int mesh;
    int part;            // the cursor's part afterwards (from 0)
    std::uint32_t first; // the mesh's first vertex within it
};

const PlaceCase kPlaces[] = {
    {"EmptyPart", 0, 64, 0, 0},
    {"FitsExactly", 65535 - 64, 64, 0, 65535 - 64},
    {"OneTooMany", 65535 - 63, 64, 1, 0},
    {"FullPart", 65535, 4, 1, 0},
    // a part that holds nothing takes any mesh (meshes are far smaller than a part)
    {"EmptyPartTakesALargeMesh", 0, 70000, 0, 0},
};

TEST(GlbPlacement, MeshesMoveOnWhenThePartIsFull) {
    for (const PlaceCase& c : kPlaces) {
        ColorCursor cursor;
        cursor.vertices = c.held;
        EXPECT_EQ(placeMesh(cursor, c.mesh), c.first) << c.name;
        EXPECT_EQ(cursor.part, c.part) << c.name;
        EXPECT_EQ(cursor.vertices, c.first + c.mesh) << c.name;
    }
}

// 2000 circles of one colour, 64 vertices each: 1023 fill a part (65472 vertices; one more would pass 65535),
// the other 977 the next.
TEST_F(GlbPlanTest, AColourSplitsIntoPartsOfSixteenBitIndices) {
    circles(2000, 0xFF0000);
    const GlbPlan plan = planGlb();
    ASSERT_EQ(plan.parts.size(), 2u);
    EXPECT_EQ(plan.parts[0].vertexCount, 1023u * 64);
    EXPECT_EQ(plan.parts[1].vertexCount, 977u * 64);
    EXPECT_EQ(plan.parts[0].indexCount, 1023u * 124 * 3);
    EXPECT_EQ(plan.parts[1].indexCount, 977u * 124 * 3);
    EXPECT_EQ(plan.parts[1].vertexOffset, 12u * 1023 * 64);
    EXPECT_EQ(plan.parts[1].indexOffset, 2u * 1023 * 124 * 3);
    EXPECT_EQ(plan.vertexBytes, 12u * 2000 * 64);
    EXPECT_EQ(plan.indexBytes, 2u * 2000 * 124 * 3);
    // the parts' bounds: circles of radius 1 at x = 0 ... 1022, then 1023 ... 1999
    EXPECT_EQ(plan.parts[0].min[0], -1.0f);
    EXPECT_EQ(plan.parts[0].max[0], 1023.0f);
    EXPECT_EQ(plan.parts[1].min[0], 1022.0f);
    EXPECT_EQ(plan.parts[1].max[0], 2000.0f);
}

// Colours in the order they first appear; each colour's parts together, its first part named.
TEST_F(GlbPlanTest, ColoursInTheirOrderEachWithItsParts) {
    circles(1, 0x00FF00);
    circles(1500, 0x0000FF); // two parts
    circles(1, 0x00FF00);
    const GlbPlan plan = planGlb();
    ASSERT_EQ(plan.colors.size(), 2u);
    EXPECT_EQ(plan.colors[0], 0x00FF00);
    EXPECT_EQ(plan.colors[1], 0x0000FF);
    ASSERT_EQ(plan.parts.size(), 3u);
    EXPECT_EQ(plan.firstPart[0], 0);
    EXPECT_EQ(plan.firstPart[1], 1);
    EXPECT_EQ(plan.parts[0].color, 0);
    EXPECT_EQ(plan.parts[0].vertexCount, 2u * 64); // both green circles in one part
    EXPECT_EQ(plan.parts[1].color, 1);
    EXPECT_EQ(plan.parts[2].color, 1);
    EXPECT_EQ(plan.parts[1].vertexCount + plan.parts[2].vertexCount, 1500u * 64);
    // side by side: each part begins where the one before ends
    for (std::size_t i = 1; i < plan.parts.size(); ++i) {
        EXPECT_EQ(plan.parts[i].vertexOffset,
                  plan.parts[i - 1].vertexOffset + 12ull * plan.parts[i - 1].vertexCount);
        EXPECT_EQ(plan.parts[i].indexOffset,
                  plan.parts[i - 1].indexOffset + 2ull * plan.parts[i - 1].indexCount);
    }
}

// A box 4 by 3 of height 2: glTF's x is the model's x, its y the model's z, its z the model's -y.
TEST_F(GlbPlanTest, BoundsInGltfCoordinates) {
    Quad* q = new Quad(false);
    const double corners[4][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    for (int i = 0; i < 4; ++i)
        q->setVertex(i, corners[i][0], corners[i][1]);
    q->height = 2;
    const GlbPlan plan = planGlb();
    ASSERT_EQ(plan.parts.size(), 1u);
    const GlbPart& part = plan.parts[0];
    const float min[3] = {0, 0, -3}, max[3] = {4, 2, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(part.min[i], min[i]) << i;
        EXPECT_EQ(part.max[i], max[i]) << i;
    }
    EXPECT_FALSE(std::signbit(part.max[2])); // -0 from the model's y = 0 is written as 0
    EXPECT_EQ(part.vertexCount, 8u);
    EXPECT_EQ(part.indexCount, 36u);
}

// The JSON names what the plan laid out: a material per colour with its linear colour, two accessors per
// part, the two buffer views and the buffer's length.
TEST_F(GlbPlanTest, JsonDescribesThePlan) {
    circles(1, 0xFF8000);
    circles(1, 0x123456);
    const std::string json = glbJson(planGlb(), "test \"gen\"");
    EXPECT_NE(json.find("\"generator\":\"test \\\"gen\\\"\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"name\":\"#FF8000\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"baseColorFactor\":[1,0.2158605,0,1]"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"attributes\":{\"POSITION\":2},\"indices\":3,\"material\":1,\"mode\":4}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"buffers\":[{\"byteLength\":" + std::to_string(2 * (64 * 12 + 124 * 3 * 2)) + "}]"),
              std::string::npos)
        << json;
}

// 3000 circles of one colour (three parts: 1023, 1023 and 954 circles) and one of another, in buffers that
// hold two parts at most: the parts are shared out in their order, and each is placed within its buffer.
TEST_F(GlbPlanTest, PartsSharedOutAmongBuffersOfTheGivenSize) {
    circles(3000, 0xFF0000);
    circles(1, 0x00FF00);
    const std::uint64_t fullPart = 1023ull * (64 * 12 + 124 * 3 * 2);
    const GlbPlan plan = planGlb(2 * fullPart);
    ASSERT_EQ(plan.parts.size(), 4u);
    ASSERT_EQ(plan.buffers.size(), 2u);
    EXPECT_EQ(plan.buffers[0].firstPart, 0);
    EXPECT_EQ(plan.buffers[0].endPart, 2);
    EXPECT_EQ(plan.buffers[1].firstPart, 2);
    EXPECT_EQ(plan.buffers[1].endPart, 4);
    EXPECT_EQ(plan.buffers[0].bytes(), 2 * fullPart);
    const int buffers[4] = {0, 0, 1, 1};
    const std::uint64_t vertexOffsets[4] = {0, 1023u * 64 * 12, 0, 954u * 64 * 12};
    const std::uint64_t indexOffsets[4] = {0, 1023u * 124 * 3 * 2, 0, 954u * 124 * 3 * 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.parts[i].buffer, buffers[i]) << i;
        EXPECT_EQ(plan.parts[i].vertexOffset, vertexOffsets[i]) << i;
        EXPECT_EQ(plan.parts[i].indexOffset, indexOffsets[i]) << i;
    }
    EXPECT_EQ(plan.buffers[0].bytes() + plan.buffers[1].bytes(), plan.vertexBytes + plan.indexBytes);
    // without a limit, one buffer holds them all
    const GlbPlan one = planGlb();
    ASSERT_EQ(one.buffers.size(), 1u);
    EXPECT_EQ(one.buffers[0].bytes(), plan.vertexBytes + plan.indexBytes);
    EXPECT_EQ(one.parts[3].vertexOffset, (1023u + 1023 + 954) * 64 * 12);
}

// A buffer smaller than a part still takes one part whole.
TEST_F(GlbPlanTest, APartLargerThanTheBufferSizeHasABufferOfItsOwn) {
    circles(2, 0xFF0000);
    circles(1, 0x00FF00);
    const GlbPlan plan = planGlb(100);
    ASSERT_EQ(plan.buffers.size(), 2u);
    EXPECT_EQ(plan.buffers[0].bytes(), 2u * (64 * 12 + 124 * 3 * 2));
    EXPECT_EQ(plan.parts[1].buffer, 1);
    EXPECT_EQ(plan.parts[1].vertexOffset, 0u);
}

// A .gltf's JSON: two views per buffer, each accessor on its buffer's views, each buffer with its URI.
TEST_F(GlbPlanTest, JsonOfSeveralBuffersNamesTheirFiles) {
    circles(1, 0xFF0000);
    circles(1, 0x00FF00);
    const std::string json = glbJson(planGlb(100), "test", {"m-1.bin", "m%202.bin"});
    const std::string circle = std::to_string(64 * 12 + 124 * 3 * 2);
    EXPECT_NE(json.find("{\"bufferView\":2,\"byteOffset\":0,"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"bufferView\":3,\"byteOffset\":0,"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"buffer\":1,\"byteOffset\":" + std::to_string(64 * 12) +
                        ",\"byteLength\":" + std::to_string(124 * 3 * 2)),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"buffers\":[{\"byteLength\":" + circle +
                        ",\"uri\":\"m-1.bin\"},{\"byteLength\":" + circle + ",\"uri\":\"m%202.bin\"}]"),
              std::string::npos)
        << json;
}

TEST(GltfFiles, BufferFilesNamedAfterTheGltfFile) {
    EXPECT_EQ(gltfBufferPaths("out/town.gltf", 1), std::vector<std::string>{"out/town.bin"});
    EXPECT_EQ(gltfBufferPaths("town.GLTF", 2), (std::vector<std::string>{"town-1.bin", "town-2.bin"}));
    EXPECT_EQ(gltfBufferPaths("town", 1), std::vector<std::string>{"town.bin"});
    EXPECT_EQ(gltfBufferPaths("out/.gltf", 1), std::vector<std::string>{"out/.gltf.bin"});
    EXPECT_EQ(uriOfFileName("my town #2 (100%).bin"), "my%20town%20%232%20%28100%25%29.bin");
    EXPECT_EQ(uriOfFileName("caf\xC3\xA9-1_~.bin"), "caf%C3%A9-1_~.bin");
}

TEST(GlbColor, SrgbBytesAsLinearValues) {
    EXPECT_EQ(linearColor(0), 0.0);
    EXPECT_EQ(linearColor(255), 1.0);
    EXPECT_NEAR(linearColor(10), 10 / 255.0 / 12.92, 1e-12); // the straight part, below 0.04045
    EXPECT_NEAR(linearColor(11), std::pow((11 / 255.0 + 0.055) / 1.055, 2.4), 1e-12);
    EXPECT_NEAR(linearColor(128), 0.2158605, 1e-7); // the model's DARK_* half
    EXPECT_NEAR(linearColor(192), 0.5271151, 1e-7); // GRAY
}

} // namespace
