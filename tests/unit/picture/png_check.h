// png_check.h - reads back what encodePng writes, for unit tests and the load-path fuzz target (no test
// framework here): the signature, the IHDR of an 8-bit RGB image of the expected size, one IDAT whose zlib
// data inflate to one filter byte and 3 * width bytes per row, IEND, and every chunk's CRC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

inline std::uint32_t pngBig32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Null when file is such a PNG of width x height, with its inflated rows (top row first, each led by its
// filter byte) in rows; otherwise what is wrong.
inline const char* pngFault(const std::vector<unsigned char>& file, int width, int height,
                            std::vector<unsigned char>& rows) {
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(SIGNATURE, SIGNATURE + 8, file.begin())) return "signature";
    const char* const order[3] = {"IHDR", "IDAT", "IEND"};
    std::size_t at = 8;
    for (const char* type : order) {
        if (file.size() < at + 12) return "a chunk is cut off";
        const std::uint32_t length = pngBig32(&file[at]);
        if (file.size() < at + 12 + length) return "a chunk is longer than the file";
        if (std::string(file.begin() + at + 4, file.begin() + at + 8) != type) return "chunk order";
        const unsigned char* data = &file[at + 8];
        if (pngBig32(data + length) != crc32(0, &file[at + 4], 4 + length)) return "chunk CRC";
        if (type == order[0]) {
            if (length != 13 || pngBig32(data) != static_cast<std::uint32_t>(width) ||
                pngBig32(data + 4) != static_cast<std::uint32_t>(height) || data[8] != 8 || data[9] != 2)
                return "header";
        } else if (type == order[1]) {
            rows.assign(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)), 0);
            uLongf size = rows.size();
            if (uncompress(rows.data(), &size, data, length) != Z_OK || size != rows.size())
                return "pixel data";
        } else if (length != 0) {
            return "IEND has data";
        }
        at += 12 + length;
    }
    return at == file.size() ? nullptr : "bytes after IEND";
}
