// The PNG writer: a tiny image written and decoded again (signature, header, and the rows top first).
#include <algorithm>
#include <cstdio>
#include <string>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "zbuffer/model_picture.h"

namespace {

// The PNG format stores its integers high byte first. Each byte is widened to 32 unsigned bits
// before its shift, because a plain int would overflow into the sign bit for a top byte of 0x80 or
// more.
std::uint32_t big32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

TEST(WritePng, RoundTripsATinyImage) {
    // 3 x 2, row 0 (bottom) red green blue, row 1 white grey black
    const std::uint32_t image[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080, 0x000000};
    const char* path = "png_test_tiny.png";
    ASSERT_TRUE(writePng(path, image, 3, 2));
    FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> file(4096);
    // Cut to the bytes really read, so that the offsets counted back from the end at the bottom of
    // this test are right.
    file.resize(std::fread(file.data(), 1, file.size(), f));
    std::fclose(f);
    std::remove(path);

    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 25 bytes of header chunk follow the signature: length 4, type 4, data 13, CRC 4. The fixed
    // offsets below rely on this.
    ASSERT_GT(file.size(), 8u + 25u);
    EXPECT_TRUE(std::equal(signature, signature + 8, file.begin()));
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
    EXPECT_EQ(big32(&file[16]), 3u);
    EXPECT_EQ(big32(&file[20]), 2u);
    EXPECT_EQ(file[24], 8);                                   // bit depth
    EXPECT_EQ(file[25], 2);                                   // RGB
    // The CRC covers the type and the data but not the length, so it runs over 17 bytes from
    // offset 12 and is stored at 29.
    EXPECT_EQ(big32(&file[29]), crc32(0, &file[12], 4 + 13)); // header CRC

    const std::size_t idat = 8 + 25;
    ASSERT_EQ(std::string(file.begin() + idat + 4, file.begin() + idat + 8), "IDAT");
    const std::uint32_t length = big32(&file[idat]);
    // Each row is one filter byte, here 0 for unfiltered, and 3 pixels of 3 bytes.
    std::vector<unsigned char> raw(2 * (1 + 9));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, &file[idat + 8], length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    const std::vector<unsigned char> expected = {0, 255, 255, 255, 128, 128, 128, 0, 0, 0, // top row first
                                                 0, 255, 0,   0,   0,   255, 0,   0, 0, 255};
    EXPECT_EQ(raw, expected);
    // The last chunk has no data, so its type is followed by just the 4 CRC bytes.
    EXPECT_EQ(std::string(file.end() - 8, file.end() - 4), "IEND");
}

TEST(WritePng, RefusesBadArguments) {
    const std::uint32_t pixel = 0;
    EXPECT_FALSE(writePng("x.png", nullptr, 1, 1));
    EXPECT_FALSE(writePng("x.png", &pixel, 0, 1));
    EXPECT_FALSE(writePng("no-such-dir/x.png", &pixel, 1, 1));
}

} // namespace
