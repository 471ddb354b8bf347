// Dropped URI lists to local paths: the forms sources send, and every broken or foreign line skipped.
#include "toolkit/tk_uri_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text is a std::string so that it can hold a zero byte. The paths are compared as a whole, in
// number and order, and an empty list means that every line was skipped.
struct UriCase {
    const char* name;
    std::string text;
    std::vector<std::string> paths;
};

// Decoding runs once, so %25 becomes a percent sign and is not read again. A line without a scheme
// is a path already and keeps its %20. The length 27 is 13 + 1 + 13, counting the zero byte
// between the two URIs.
const UriCase kCases[] = {
    {"OneFile", "file:///home/ana/scene.prz", {"/home/ana/scene.prz"}},
    {"CrLfLinesAndATrailingBreak", "file:///a.prz\r\nfile:///b/c.prz\r\n", {"/a.prz", "/b/c.prz"}},
    {"LocalhostHost", "file://localhost/tmp/x.prz\n", {"/tmp/x.prz"}},
    {"PercentEncodedBlankAndUtf8", "file:///tmp/my%20models/ma%C3%A7%C3%A3.prz", {"/tmp/my models/maçã.prz"}},
    {"EncodedPercentStaysAPercent", "file:///tmp/100%25.prz", {"/tmp/100%.prz"}},
    {"UpperAndLowerHexDigits", "file:///%2a%2A", {"/**"}},
    {"PlainPathTakenAsItStands", "/tmp/a%20b.prz\n", {"/tmp/a%20b.prz"}},
    {"CommentsAndEmptyLinesSkipped", "# from a file manager\n\nfile:///a.prz\n\n", {"/a.prz"}},
    {"OtherHostSkipped", "file://server/share/a.prz\nfile:///b.prz", {"/b.prz"}},
    {"OtherSchemesSkipped", "http://example.org/a.prz\nsmb:///a.prz\nfile:/a.prz\nrelative.prz", {}},
    {"PercentCutShortSkipped", "file:///a%2\nfile:///b%", {}},
    {"PercentNotHexSkipped", "file:///a%zz.prz\nfile:///c.prz", {"/c.prz"}},
    {"EncodedZeroByteSkipped", "file:///tmp/a%00.prz\nfile:///ok.prz", {"/ok.prz"}},
    {"TextEndsAtAZeroByte", std::string("file:///a.prz\0file:///b.prz", 27), {"/a.prz"}},
    {"Empty", "", {}},
};

class UriListTest : public ::testing::TestWithParam<UriCase> {};

TEST_P(UriListTest, LocalPaths) {
    const UriCase& c = GetParam();
    EXPECT_EQ(tkPathsOfUriList(c.text.data(), c.text.size()), c.paths);
}

INSTANTIATE_TEST_SUITE_P(Cases, UriListTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UriList, NullTextHasNoPaths) {
    // The length is not zero, so the null pointer itself has to be noticed before any byte is
    // read.
    EXPECT_TRUE(tkPathsOfUriList(nullptr, 10).empty());
}

} // namespace
