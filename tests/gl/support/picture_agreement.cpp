// picture_agreement.cpp - see picture_agreement.h.
#include "gl/support/picture_agreement.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Channel 0 is red, 1 green and 2 blue: for 0x123456, c = 1 shifts by 8 and gives 0x34.
int channel(std::uint32_t pixel, int c) {
    return static_cast<int>((pixel >> (16 - 8 * c)) & 0xFF);
}

} // namespace

std::string PictureAgreement::text() const {
    char line[120];
    std::snprintf(line, sizeof line, "%.2f %% within 8 levels, worst tile %.2f levels at (%d, %d)",
                  100.0 * within8, worstTile, tileX, tileY);
    return line;
}

PictureAgreement comparePictures(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                                 int width, int height, int tile) {
    PictureAgreement result{0.0, 0.0, 0, 0};
    // Pictures that can't be compared return all zeros. worstTile is then 0 as well, as for a
    // perfect match, so only within8 tells the two apart.
    if (a.size() != b.size() || a.size() != static_cast<std::size_t>(width) * height || a.empty())
        return result;
    long close = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        bool near = true;
        for (int c = 0; c < 3; ++c)
            near &= std::abs(channel(a[i], c) - channel(b[i], c)) <= 8;
        close += near;
    }
    result.within8 = static_cast<double>(close) / a.size();
    // Tiles that would cross the edge are left out: at width 40 and tile 16, tx takes 0 and 16,
    // and the last 8 columns count only towards within8.
    for (int ty = 0; ty + tile <= height; ty += tile)
        for (int tx = 0; tx + tile <= width; tx += tile)
            for (int c = 0; c < 3; ++c) {
                long difference = 0;
                for (int y = ty; y < ty + tile; ++y)
                    for (int x = tx; x < tx + tile; ++x) {
                        const std::size_t i = static_cast<std::size_t>(y) * width + x;
                        // The sum is signed, so +4 and -4 in one tile cancel; scattered noise
                        // fades while a shift of the whole tile remains.
                        difference += channel(a[i], c) - channel(b[i], c);
                    }
                const double levels = std::fabs(static_cast<double>(difference)) / (tile * tile);
                // The strict comparison keeps the first tile found on a tie, and within8 is
                // carried over because the whole struct is replaced.
                if (levels > result.worstTile) result = {result.within8, levels, tx, ty};
            }
    return result;
}

bool savePicture(const char* path, const std::vector<std::uint32_t>& picture, int width, int height) {
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = picture[static_cast<std::size_t>(y) * width + x];
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, out);
        }
    // Buffered bytes may be written only on closing, so a failure there also counts.
    return std::fclose(out) == 0;
}

void savePicturePair(const std::string& name, const std::vector<std::uint32_t>& expected,
                     const std::vector<std::uint32_t>& actual, int width, int height) {
    std::string file;
    // A name such as "Views/Case.one" becomes "Views-Case-one", which keeps slashes from being
    // read as folders. The cast is needed because isalnum is undefined for negative char values.
    for (char c : name)
        file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    savePicture((file + "-expected.ppm").c_str(), expected, width, height);
    savePicture((file + "-actual.ppm").c_str(), actual, width, height);
}
