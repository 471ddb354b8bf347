// picture_agreement.h - how closely two pictures of the same size agree: the share of pixels whose every
// channel is within 8 levels of the other's, and the largest difference of a channel's mean over any square
// tile (the tiles that fit whole). Pictures are 0x00RRGGBB, row by row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PictureAgreement {
    double within8;   // share of the pixels, 0 to 1
    double worstTile; // levels
    int tileX, tileY; // the worst tile's lower left corner
    std::string text() const; // "99.71 % within 8 levels, worst tile 3.20 levels at (16, 48)"
};

PictureAgreement comparePictures(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                                 int width, int height, int tile = 16);
