// The sample models load and show what they are meant to show; each bad model fails the way it is meant to;
// the large-model generator writes models that load.
#include "model/model_reader.h"
#include "model/model_walk.h"
#include "model_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// PRIZMA_SOURCE_DIR names the root that sample paths are joined to. When it is unset the current
// directory stands in, so "examples/flat.prz" becomes "./examples/flat.prz" and is found only from
// the top of the source tree.
std::string sourcePath(const std::string& relative) {
    const char* root = std::getenv("PRIZMA_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

struct Loaded {
    int result; // 1 when the file read, 0 when it failed, -1 when it could not be opened
    std::string console;
    ModelFault fault;
};

Loaded load(const std::string& relative) {
    FILE* file = std::fopen(sourcePath(relative).c_str(), "r");
    if (!file) {
        ADD_FAILURE() << "cannot open " << relative;
        return {-1, "", {}};
    }
    testing::internal::CaptureStdout();
    const ModelFault fault = readModel(file);
    std::fflush(stdout);
    std::string console = testing::internal::GetCapturedStdout();
    std::fclose(file);
    return {fault.ok() ? 1 : 0, console, fault};
}

// The primitive a click at (x, y) picks: the first one in list order whose base contains the point.
const Prm* pickAt(double x, double y) {
    for (const Prm& p : modelPrms()) {
        if (p.isInside(x, y)) return &p;
    }
    return nullptr;
}

size_t modelCount() {
    return static_cast<size_t>(modelLength());
}

class ExamplesTest : public ::testing::Test {
protected:
    // Runs after failed assertions too, so a partly read model is checked and freed as well. The
    // links must be checked before clearing, or there would be nothing left to check.
    void TearDown() override {
        expectWellFormedList();
        clearModel();
    }
};

TEST_F(ExamplesTest, SceneUsesAllSixteenColoursAndSeveralHeights) {
    Loaded r = load("examples/scene.prz");
    ASSERT_EQ(r.result, 1);
    EXPECT_EQ(r.console, "");
    std::set<long> colors;
    std::set<double> heights;
    std::set<int> kinds;
    for (const Prm& p : modelPrms()) {
        colors.insert(p.color);
        heights.insert(p.height);
        kinds.insert(p.kind);
    }
    EXPECT_EQ(colors.size(), 16u);
    EXPECT_GE(heights.size(), 10u);
    EXPECT_EQ(kinds, (std::set<int>{1, 2}));
}

TEST_F(ExamplesTest, OverlapPicksFollowTheListOrder) {
    ASSERT_EQ(load("examples/overlap.prz").result, 1);
    ASSERT_EQ(modelCount(), 3u);
    EXPECT_EQ(pickAt(5, 5)->color, 0x00FF00);   // green square, in front
    EXPECT_EQ(pickAt(9, 2)->color, 0xFF0000);   // red circle
    EXPECT_EQ(pickAt(12, 12)->color, 0x0000FF); // blue square, sent to the back
    // The primitive before the head is the last of the ring, so this confirms that blue is at the
    // back. The pick at (12, 12) alone would also succeed if blue were elsewhere in the list.
    EXPECT_EQ(modelHead->prev->color, 0x0000FF);
}

// The null picks count as much as the hits: a test against the bounding box or convex hull would
// accept a point in a notch, so they show that the real outline is followed.
TEST_F(ExamplesTest, ConcaveAndSelfCrossingShapes) {
    ASSERT_EQ(load("examples/shapes.prz").result, 1);
    EXPECT_EQ(pickAt(2, 2), nullptr);             // the arrowhead's notch
    EXPECT_EQ(pickAt(0.5, 0.5)->color, 0x00FFFF); // its body
    EXPECT_EQ(pickAt(6, 2.5)->color, 0xFF00FF);   // left triangle of the crossing outline
    EXPECT_EQ(pickAt(7.5, 1), nullptr);           // the gap below the crossing
    EXPECT_EQ(pickAt(14, 2), nullptr);            // the clockwise arrowhead's notch
    EXPECT_EQ(pickAt(12.5, 0.5)->color, 0xFFFF00);
}

TEST_F(ExamplesTest, FlatModelHasHeightZeroAndASize) {
    ASSERT_EQ(load("examples/flat.prz").result, 1);
    for (const Prm& p : modelPrms()) {
        EXPECT_EQ(p.height, 0.0);
    }
    double xmin, xmax, ymin, ymax;
    ASSERT_EQ(modelBox(xmin, xmax, ymin, ymax), 1);
    EXPECT_EQ(xmax - xmin, 20.0);
    EXPECT_EQ(ymax - ymin, 12.0);
}

struct BadModel {
    const char* file;
    // True when the reader also prints its console message; the other failures must print nothing.
    bool message;
    // The modelText form of the primitives that remain after the failure; empty when it came
    // before the first one.
    const char* model;
};

// The fixture base brings the list check and cleanup, the interface brings GetParam.
class BadModelTest : public ExamplesTest, public ::testing::WithParamInterface<BadModel> {};

TEST_P(BadModelTest, FailsKeepingWhatCameBefore) {
    const BadModel& c = GetParam();
    Loaded r = load(std::string("tests/fixtures/model/") + c.file);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.console, c.message ? "\n Invalid primitive file or label END doesn't exist.\n\n" : "");
    EXPECT_EQ(modelText(), c.model);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadModelTest,
    ::testing::Values(BadModel{"missing-end.prz", true,
                               "circle 0 0 1 color=000000 height=0\ncircle 3 0 1 color=FF0000 height=0\n"},
                      BadModel{"percent-at-end.prz", true, "quad 0 0 1 0 1 1 0 1 color=000000 height=2\n"},
                      BadModel{"bad-kind.prz", false, "circle 0 0 1 color=000000 height=0\n"},
                      BadModel{"no-current-primitive.prz", false, ""},
                      BadModel{"malformed-number.prz", false, "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n"},
                      BadModel{"not-finite.prz", false, "circle 0 0 1 color=0000FF height=0\n"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "missing-end.prz" is cut at
        // the dot and becomes "missing_end".
        std::string name;
        for (const char* c = info.param.file; *c && *c != '.'; ++c)
            name += (*c == '-') ? '_' : *c;
        return name;
    });

// Where the scanner's block edges fall changes nothing: every sample and bad model reads to the same result,
// model and reason in blocks of any size.
TEST_F(ExamplesTest, EveryFileReadsTheSameInAnyBlockSize) {
    const char* const files[] = {"examples/flat.prz",
                                 "examples/overlap.prz",
                                 "examples/scene.prz",
                                 "examples/shapes.prz",
                                 "tests/fixtures/model/bad-kind.prz",
                                 "tests/fixtures/model/malformed-number.prz",
                                 "tests/fixtures/model/missing-end.prz",
                                 "tests/fixtures/model/no-current-primitive.prz",
                                 "tests/fixtures/model/not-finite.prz",
                                 "tests/fixtures/model/percent-at-end.prz"};
    for (const char* file : files) {
        Loaded whole = load(file);
        const std::string model = modelText(), reason = modelFaultText(file, whole.fault);
        clearModel();
        for (size_t block : {1, 2, 3, 5, 8, 13, 64, 100}) {
            FILE* in = std::fopen(sourcePath(file).c_str(), "r");
            ASSERT_NE(in, nullptr) << file;
            testing::internal::CaptureStdout();
            const ModelFault fault = readModel(in, block);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), whole.console)
                << file << " in blocks of " << block;
            std::fclose(in);
            EXPECT_EQ(modelText(), model) << file << " in blocks of " << block;
            EXPECT_EQ(fault.kind, whole.fault.kind) << file << " in blocks of " << block;
            EXPECT_EQ(modelFaultText(file, fault), reason) << file << " in blocks of " << block;
            clearModel();
        }
    }
}

TEST_F(ExamplesTest, GeneratorWritesModelsThatLoad) {
    const std::string command = "bash " + sourcePath("examples/generate-large.sh") + " 1001";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    EXPECT_TRUE(readModel(pipe).ok()); // a pipe: the reader never needs to seek
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(modelCount(), 1001u);
    std::set<int> kinds;
    for (const Prm& p : modelPrms()) {
        kinds.insert(p.kind);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2}));
}

} // namespace
