// The model written as a model file reads back as the very same model: the sample models, a generated grid
// and numbers chosen to be hard to print (shortest texts, subnormals, -0, the largest doubles).
#include "model/color_names.h"
#include "model/model_reader.h"
#include "model/model_walk.h"
#include "model/model_writer.h"
#include "unit/model/model_bytes.h"
#include "unit/model/stream_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string sourcePath(const std::string& relative) {
    const char* root = std::getenv("PRIZMA_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

// Reads the text as a model file into the (empty) model list.
ModelFault readText(const std::string& text) {
    StreamText stream(text);
    return readModel(stream.stream());
}

// Writes the model, reads the text back in place of it: the same model, and writing it again gives the same
// text.
void expectRoundTrip(const char* what) {
    SCOPED_TRACE(what);
    const std::string before = modelBytes(); // every field to the bit
    const std::string text = modelFileText();
    clearModel();
    const ModelFault fault = readText(text);
    ASSERT_TRUE(fault.ok()) << fault.reason << "\n" << text.substr(0, 400);
    EXPECT_TRUE(modelBytes() == before);
    EXPECT_EQ(modelFileText(), text);
}

class ModelWriterTest : public ::testing::Test {
protected:
    void TearDown() override { clearModel(); }
};

TEST_F(ModelWriterTest, NumbersAreTheShortestTextsThatReadBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {5.0, "5"},
        {0.1, "0.1"},
        {-2.75, "-2.75"},
        {1e300, "1e+300"},
        {1e-7, "1e-07"},
        {123456789.0, "123456789"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const Case& c : cases) {
        std::string out;
        appendRoundTripNumber(c.value, out);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

TEST_F(ModelWriterTest, OnePrimitiveOfEachKind) {
    ASSERT_TRUE(readText("%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%SET.COLOR RED\n%SET.HEIGHT 2\n"
                         "%CREATE.FRONT 2\n%SET.GEOM 1.5 -2 0.25\n%SET.COLOR DARK_CYAN\n%END\n")
                    .ok());
    EXPECT_EQ(modelFileText(), "%CREATE.BACK 2\n%SET.GEOM 1.5 -2 0.25\n%SET.COLOR DARK_CYAN\n%SET.HEIGHT 0\n"
                               "%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%SET.COLOR RED\n%SET.HEIGHT 2\n"
                               "%END\n");
}

TEST_F(ModelWriterTest, AnEmptyModelIsJustTheEnd) {
    EXPECT_EQ(modelFileText(), "%END\n");
    expectRoundTrip("empty");
}

TEST_F(ModelWriterTest, TheSampleModels) {
    for (const char* name : {"flat.prz", "overlap.prz", "scene.prz", "shapes.prz"}) {
        FILE* file = std::fopen(sourcePath(std::string("examples/") + name).c_str(), "r");
        ASSERT_NE(file, nullptr) << name;
        const ModelFault fault = readModel(file);
        std::fclose(file);
        ASSERT_TRUE(fault.ok()) << name << ": " << fault.reason;
        ASSERT_NE(modelHead, nullptr) << name;
        expectRoundTrip(name);
        clearModel();
    }
}

TEST_F(ModelWriterTest, TheGeneratedGrid) {
    const std::string command = "bash " + sourcePath("examples/generate-large.sh") + " 2500";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    ASSERT_TRUE(readModel(pipe).ok());
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(modelLength(), 2500);
    expectRoundTrip("grid of 2500");
}

// Every colour name, every kind, heights edited to values no file held, and doubles from every decade
// (seeded random bit patterns, subnormals and the extremes).
TEST_F(ModelWriterTest, HardNumbersAndEveryColour) {
    const double special[] = {DBL_MAX, -DBL_MAX,  DBL_MIN, 4.9e-324,
                              -0.0,    0.1 + 0.2, 1e23,    9007199254740993.0};
    std::mt19937_64 random(20270104);
    auto next = [&] {
        for (;;) {
            const std::uint64_t bits = random();
            double x;
            std::memcpy(&x, &bits, sizeof x);
            if (std::isfinite(x)) return x;
        }
    };
    for (int i = 0; i < 400; ++i) {
        Prm* made = nullptr;
        if (i % 2 == 0) {
            auto* c = new Circ(false);
            c->cx = next();
            c->cy = special[i % 8];
            c->radius = std::fabs(next()); // the reader refuses a negative radius
            made = c;
        } else {
            auto* q = new Quad(i % 3 == 0);
            for (int k = 0; k < 4; ++k) {
                q->vtx[k][0] = next();
                q->vtx[k][1] = k == 0 ? special[i % 8] : next();
            }
            made = q;
        }
        made->height = i % 5 == 0 ? special[i % 8] : next();
    }
    static const char* const names[] = {
        "WHITE", "GRAY",      "DARK_GRAY", "BLACK",       "RED",     "DARK_RED",     "GREEN", "DARK_GREEN",
        "BLUE",  "DARK_BLUE", "YELLOW",    "DARK_YELLOW", "MAGENTA", "DARK_MAGENTA", "CYAN",  "DARK_CYAN"};
    int i = 0;
    for (Prm& p : modelPrms())
        p.color = colorByName(names[i++ % 16]);
    expectRoundTrip("hard numbers");
}

} // namespace
