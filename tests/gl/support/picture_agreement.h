// picture_agreement.h - how closely two pictures of the same size agree: the share of pixels whose every
// channel is within 8 levels of the other's, and the largest difference of a channel's mean over any square
// tile (the tiles that fit whole). Pictures are 0x00RRGGBB, row by row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PictureAgreement {
    double within8;           // share of the pixels, 0 to 1
    double worstTile;         // levels
    int tileX, tileY;         // the worst tile's lower left corner
    std::string text() const; // "99.71 % within 8 levels, worst tile 3.20 levels at (16, 48)"
};

PictureAgreement comparePictures(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                                 int width, int height, int tile = 16);

// Writes the picture (row 0 at the bottom) as a binary PPM file, top row first; false when it cannot.
bool savePicture(const char* path, const std::vector<std::uint32_t>& picture, int width, int height);
// On disagreement: the two pictures beside each other as NAME.png-like PPM files under the test's working
// folder, "NAME-expected.ppm" and "NAME-actual.ppm", for a look at what differs.
void savePicturePair(const std::string& name, const std::vector<std::uint32_t>& expected,
                     const std::vector<std::uint32_t>& actual, int width, int height);
