// png_writer.cpp - a minimal PNG encoder (see png_writer.h). Files are written whole (file_replace.h).
#include "picture/png_writer.h"

#include <string>
#include <vector>

#include <zlib.h>

#include "picture/file_replace.h"

namespace {

// Encodes a picture in memory as a PNG and hands the bytes over to be written. The rows are
// flipped and packed to three bytes a pixel, compressed as one block, then framed in chunks whose
// numbers are stored high byte first. Both kinds of failure end up as a text in writePng, where an
// empty text means success.
void putBig32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// Appends a chunk: length, type, data, CRC of type and data.
void putChunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& data) {
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index, not a pointer, because the inserts may move the storage. The checksum
    // starts here, which leaves the length out of it.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    putBig32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

bool encodePng(const std::uint32_t* pixels, int width, int height, std::vector<unsigned char>& file) {
    file.clear();
    if (!pixels || width <= 0 || height <= 0 || width > 1 << 20 || height > 1 << 20) return false;
    // Each row starts with one filter byte: a width of 2 takes 1 + 6 = 7 bytes.
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<unsigned char> raw(static_cast<std::size_t>(height) * rowBytes);
    unsigned char* out = raw.data();
    // PNG stores the top row first, which is the last one in pixels.
    for (int y = height - 1; y >= 0; --y) {
        *out++ = 0; // filter: none
        const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x, out += 3) {
            out[0] = static_cast<unsigned char>(row[x] >> 16);
            out[1] = static_cast<unsigned char>(row[x] >> 8);
            out[2] = static_cast<unsigned char>(row[x]);
        }
    }
    // The worst-case size goes in as the buffer's capacity; compress2 replaces it with the length
    // used, hence the resize below.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    packed.resize(packedSize);

    // Filled only once compression has succeeded, so a failure above leaves file empty.
    file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    putBig32(header, static_cast<std::uint32_t>(width));
    putBig32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, no filter method, no interlace
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});
    return true;
}

bool writePng(const char* path, const std::uint32_t* pixels, int width, int height, std::string* reason) {
    std::string fault;
    std::vector<unsigned char> file;
    if (!encodePng(pixels, width, height, file))
        fault = "the picture is empty or too large";
    else
        replaceFile(path, file.data(), file.size(), fault);
    if (reason) *reason = fault;
    return fault.empty();
}
