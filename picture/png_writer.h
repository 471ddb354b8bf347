// png_writer.h - images as 8-bit RGB PNG files: one IHDR, one zlib-compressed IDAT of unfiltered rows (top
// row first, so an image held bottom-up is flipped), IEND.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An image (row 0 at the bottom) as the bytes of an 8-bit RGB PNG file; false (and no bytes) for no pixels or
// a size outside 1 to 2^20.
bool encodePng(const std::uint32_t* pixels, int width, int height, std::vector<unsigned char>& file);

// Writes an image (row 0 at the bottom) as an 8-bit RGB PNG file, whole or not at all (replaceFile,
// file_replace.h); true on success. On a failure `reason`, when given, says why in a plain text (the system's
// reason, such as "Permission denied").
bool writePng(const char* path, const std::uint32_t* pixels, int width, int height,
              std::string* reason = nullptr);
