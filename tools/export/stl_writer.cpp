// stl_writer.cpp - the model as a binary STL file (see stl_writer.h).
#include "tools/export/stl_writer.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/model_fault.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "picture/file_replace.h"
#include "tools/export/solid_mesh.h"

// Walks the model list twice with the same mesh builder. The first walk only adds up triangle
// counts, since the count stands before the records in the file; the second turns each mesh into
// records in a stack buffer and hands them to a block writer that starts right after the header.
// Both walks must see the same model, or the count would disagree with the records that follow.
// The output is committed only when every earlier step succeeded.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "STL's numbers are little-endian, as held in memory");

namespace {

// A record is 12 floats (the normal and three corners, 48 bytes) plus 2 attribute bytes.
constexpr std::size_t HEADER = 80, RECORD = 50;
constexpr char TITLE[] = "Prizma model: binary STL, z up";

std::uint64_t triangleCount() {
    std::uint64_t n = 0;
    SolidMesh mesh;
    for (const Prm& p : modelPrms()) {
        buildSolidMesh(p, mesh);
        n += static_cast<std::uint64_t>(mesh.triangleCount);
    }
    return n;
}

// The unit normal of the triangle a, b, c (anticlockwise seen from its front), or 0 without area.
void unitNormal(const double a[3], const double b[3], const double c[3], float n[3]) {
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = b[i] - a[i];
        v[i] = c[i] - a[i];
    }
    const double x = u[1] * v[2] - u[2] * v[1], y = u[2] * v[0] - u[0] * v[2], z = u[0] * v[1] - u[1] * v[0];
    const double length = std::sqrt(x * x + y * y + z * z);
    // A NaN length fails the first test and an infinite one the second, so no division yields a
    // value that is not finite.
    const bool usable = length > 0.0 && std::isfinite(length);
    n[0] = usable ? static_cast<float>(x / length) : 0.0f;
    n[1] = usable ? static_cast<float>(y / length) : 0.0f;
    n[2] = usable ? static_cast<float>(z / length) : 0.0f;
}

// The mesh's triangles as STL records.
std::size_t records(const SolidMesh& mesh, unsigned char* out) {
    for (int t = 0; t < mesh.triangleCount; ++t) {
        float values[12];
        const double* corner[3] = {mesh.vertex[mesh.triangle[t][0]], mesh.vertex[mesh.triangle[t][1]],
                                   mesh.vertex[mesh.triangle[t][2]]};
        unitNormal(corner[0], corner[1], corner[2], values);
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i)
                values[3 + 3 * k + i] = static_cast<float>(corner[k][i]);
        unsigned char* record = out + RECORD * t;
        // Copied as bytes because records are not aligned for floats: triangle 1 starts at byte
        // 50.
        std::memcpy(record, values, sizeof values);
        record[48] = record[49] = 0; // attribute bytes
    }
    return RECORD * static_cast<std::size_t>(mesh.triangleCount);
}

bool streamTriangles(OutputFile& file) {
    BlockWriter out(file, HEADER + 4);
    SolidMesh mesh;
    unsigned char bytes[SolidMesh::MAX_TRIANGLES * RECORD];
    for (const Prm& p : modelPrms()) {
        buildSolidMesh(p, mesh);
        if (!out.put(bytes, records(mesh, bytes))) return false;
    }
    return out.flush();
}

} // namespace

std::string writeStl(const std::string& path) {
    if (!modelHead) return MODEL_HAS_NO_PRIMITIVES;
    const std::uint64_t triangles = triangleCount();
    // The sum is held in 64 bits, so a total beyond the 32-bit field is seen here instead of
    // wrapping to a small count.
    if (triangles > UINT32_MAX) return "the model has too many triangles for an STL file (2^32 - 1 at most)";
    // Zero-filled, so the header bytes after the title are zeros.
    unsigned char head[HEADER + 4] = {};
    std::memcpy(head, TITLE, sizeof TITLE - 1);
    const auto count = static_cast<std::uint32_t>(triangles);
    std::memcpy(head + HEADER, &count, 4);

    OutputFile file;
    const bool written =
        file.open(path) && file.writeAt(0, head, sizeof head) && streamTriangles(file) && file.commit();
    return written ? "" : std::strerror(file.error());
}
