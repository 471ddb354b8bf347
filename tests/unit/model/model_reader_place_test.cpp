// Where a failing command stands: the line and the byte column of its "%", whatever the block size the
// scanner reads in (block edges before, inside and after the failing line), the reason without it, and the
// text for a person with the file's name.
#include "model/model_fault.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "stream_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlaceCase {
    const char* name;
    std::string text;
    long line, column; // of the failing command's "%"; 0, 0 for none
    const char* reason;
};

const std::string kBox = "%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n";

const PlaceCase kCases[] = {
    {"FirstCommand", "%CREATE.BACK 3\n%END\n", 1, 1,
     "CREATE.BACK needs the kind 1 (quadrilateral) or 2 (circle)"},
    {"ThirdLineIndented", kBox + "   %SET.HEIGHT x\n%END\n", 3, 4,
     "SET.HEIGHT: the height is not a finite number"},
    {"AfterTextOnTheSameLine", kBox + "a note %SET.HEIGHT nan\n", 3, 8,
     "SET.HEIGHT: the height is not a finite number"},
    {"SecondCommandOfALine", "%CREATE.BACK 2 %SET.GEOM 0 0 -1\n", 1, 16,
     "SET.GEOM: a circle needs three finite numbers, the radius not negative"},
    {"BlanksAfterThePercent", "\n\n%  SET.COLOR\n", 3, 1,
     "SET.COLOR comes before any CREATE.FRONT or CREATE.BACK"},
    {"LongLineBeforeIt", std::string(300, ' ') + "\n" + std::string(150, 'x') + "%SET.HEIGHT 1\n", 2, 151,
     "SET.HEIGHT comes before any CREATE.FRONT or CREATE.BACK"},
    {"CrLfLines", "%CREATE.BACK 1\r\n%TRANSLATE 1\r\n", 2, 1, "TRANSLATE: needs two finite numbers"},
    {"FileEndsBeforeEnd", kBox, 0, 0, "the file ends before %END"},
};

class ReadPlaceTest : public ::testing::TestWithParam<std::tuple<PlaceCase, size_t>> {
protected:
    void TearDown() override { clearModel(); }
};

TEST_P(ReadPlaceTest, LineColumnAndReason) {
    const PlaceCase& c = std::get<0>(GetParam());
    StreamText in(c.text);
    testing::internal::CaptureStdout();
    const ModelFault fault = readModel(in.stream(), std::get<1>(GetParam()));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(fault.kind, ModelFaultKind::Data);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.column);
    EXPECT_EQ(fault.reason, c.reason);
    // the text for a person names the file, and the place when there is one
    const std::string place = c.line > 0 ? ":" + std::to_string(c.line) + ":" + std::to_string(c.column) : "";
    EXPECT_EQ(modelFaultText("dir/m.prz", fault), "dir/m.prz" + place + ": " + c.reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadPlaceTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1, 7, 64 * 1024)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Block" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(ReadPlaceTest, SuccessHasNoFault) {
    StreamText failing("%CREATE.BACK 9\n");
    EXPECT_FALSE(readModel(failing.stream()).ok());
    StreamText good("%END\n");
    const ModelFault fault = readModel(good.stream());
    EXPECT_TRUE(fault.ok());
    EXPECT_EQ(fault.line, 0);
    EXPECT_EQ(fault.reason, "");
}

} // namespace
