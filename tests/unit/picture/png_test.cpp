// The PNG writer: a tiny image written and decoded again (signature, header, and the rows top first).
#include <algorithm>
#include <cstdio>
#include <string>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "picture/png_writer.h"
#include "unit/picture/png_check.h"

namespace {

TEST(WritePng, RoundTripsATinyImage) {
    // 3 x 2, row 0 (bottom) red green blue, row 1 white grey black
    const std::uint32_t image[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080, 0x000000};
    const char* path = "png_test_tiny.png";
    ASSERT_TRUE(writePng(path, image, 3, 2));
    FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> file(4096);
    file.resize(std::fread(file.data(), 1, file.size(), f));
    std::fclose(f);
    std::remove(path);

    std::vector<unsigned char> rows;
    ASSERT_STREQ(pngFault(file, 3, 2, rows), nullptr);
    const std::vector<unsigned char> expected = {0, 255, 255, 255, 128, 128, 128, 0, 0, 0, // top row first
                                                 0, 255, 0,   0,   0,   255, 0,   0, 0, 255};
    EXPECT_EQ(rows, expected);

    std::vector<unsigned char> encoded;
    ASSERT_TRUE(encodePng(image, 3, 2, encoded));
    EXPECT_EQ(encoded, file); // the bytes in memory are the bytes of the file
}

// The reader of the bytes finds what is wrong with them (the fuzz target relies on it).
TEST(WritePng, DamagedBytesAreFound) {
    const std::uint32_t image[4] = {1, 2, 3, 4};
    std::vector<unsigned char> good, rows;
    ASSERT_TRUE(encodePng(image, 2, 2, good));
    EXPECT_STREQ(pngFault(good, 2, 3, rows), "header");
    std::vector<unsigned char> damaged = good;
    damaged[8 + 8 + 4] ^= 1; // a byte of the header data: its CRC no longer fits
    EXPECT_STREQ(pngFault(damaged, 2, 2, rows), "chunk CRC");
    damaged = good;
    damaged.push_back(0);
    EXPECT_STREQ(pngFault(damaged, 2, 2, rows), "bytes after IEND");
    damaged.assign(good.begin(), good.end() - 1);
    EXPECT_STREQ(pngFault(damaged, 2, 2, rows), "a chunk is cut off");
    damaged.assign(good.begin(), good.end() - 12 - 1); // no IEND, and the pixel data one byte short
    EXPECT_STREQ(pngFault(damaged, 2, 2, rows), "a chunk is longer than the file");
}

TEST(WritePng, RefusesBadArguments) {
    const std::uint32_t pixel = 0;
    EXPECT_FALSE(writePng("x.png", nullptr, 1, 1));
    EXPECT_FALSE(writePng("x.png", &pixel, 0, 1));
    EXPECT_FALSE(writePng("no-such-dir/x.png", &pixel, 1, 1));
    std::vector<unsigned char> bytes = {1, 2, 3};
    EXPECT_FALSE(encodePng(&pixel, 1, 1 << 21, bytes));
    EXPECT_TRUE(bytes.empty());
}

// A failure says why, in words a person can read: the system's reason for a file, ours for a picture.
TEST(WritePng, SaysWhyItFailed) {
    const std::uint32_t pixel = 0;
    std::string reason;
    EXPECT_FALSE(writePng("no-such-dir/x.png", &pixel, 1, 1, &reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(writePng("x.png", &pixel, 0, 1, &reason));
    EXPECT_EQ(reason, "the picture is empty or too large");
    ASSERT_TRUE(writePng("png_test_reason.png", &pixel, 1, 1, &reason));
    EXPECT_EQ(reason, "");
    std::remove("png_test_reason.png");
}

} // namespace
