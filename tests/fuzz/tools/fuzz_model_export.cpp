// libFuzzer target for the geometry export, as prizma-render runs it: the file's bytes are read into the model
// list and, when the model can be written out (modelRangeFault), every primitive's solid must have finite
// vertices and indices within its own vertices; the glTF plan's parts must stay within 16-bit indices and add
// up to its byte lengths, in one buffer and in buffers of a small size; and the glTF binary, .gltf buffer and
// STL files written from it must have exactly the sizes their headers, plan and triangle counts promise. Under AddressSanitizer and UndefinedBehaviorSanitizer every step must
// stay defined.
#include "model/model_extent.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "tools/export/glb_plan.h"
#include "tools/export/glb_writer.h"
#include "tools/export/gltf_writer.h"
#include "tools/export/solid_mesh.h"
#include "tools/export/stl_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folder, glbPath, gltfPath, stlPath;
constexpr std::uint64_t SMALL_BUFFER = 20000; // bytes: a few circles' meshes

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "export check failed: %s\n", what);
    std::abort();
}

void removeFiles() {
    unlink(glbPath.c_str());
    unlink(stlPath.c_str());
    unlink(gltfPath.c_str());
    unlink(gltfBufferPaths(gltfPath, 1)[0].c_str()); // checkGltf removes the files of several buffers
    rmdir(folder.c_str());
}

long fileSize(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? static_cast<long>(status.st_size) : -1;
}

std::uint32_t word(FILE* in) {
    std::uint32_t w = 0;
    check(std::fread(&w, 4, 1, in) == 1, "short file");
    return w;
}

// The triangles of all solids, each checked on the way.
std::uint64_t checkedTriangles() {
    std::uint64_t triangles = 0;
    SolidMesh mesh;
    for (const Prm& p : modelPrms()) {
        buildSolidMesh(p, mesh);
        check(mesh.vertexCount > 0 && mesh.vertexCount <= SolidMesh::MAX_VERTICES, "vertex count");
        check(mesh.triangleCount > 0 && mesh.triangleCount <= SolidMesh::MAX_TRIANGLES, "triangle count");
        for (int v = 0; v < mesh.vertexCount; ++v)
            for (double x : mesh.vertex[v])
                check(std::isfinite(x), "a vertex that is not finite");
        for (int t = 0; t < mesh.triangleCount; ++t)
            for (unsigned short i : mesh.triangle[t])
                check(i < mesh.vertexCount, "an index beyond the mesh");
        triangles += static_cast<std::uint64_t>(mesh.triangleCount);
    }
    return triangles;
}

void checkPlan(std::uint64_t triangles, std::uint64_t maxBufferBytes) {
    const GlbPlan plan = planGlb(maxBufferBytes);
    std::uint64_t vertexBytes = 0, indexBytes = 0;
    int next = 0;
    for (const GlbBuffer& buffer : plan.buffers) {
        check(buffer.firstPart == next && buffer.endPart > buffer.firstPart, "buffers side by side");
        check(buffer.bytes() <= maxBufferBytes || buffer.endPart == buffer.firstPart + 1, "buffer size");
        std::uint64_t inVertices = 0, inIndices = 0;
        for (; next < buffer.endPart; ++next) {
            const GlbPart& part = plan.parts[next];
            check(part.buffer == &buffer - plan.buffers.data(), "the part's buffer");
            check(part.vertexCount > 0 && part.vertexCount <= MAX_PART_VERTICES, "part size");
            check(part.vertexOffset == inVertices && part.indexOffset == inIndices, "parts side by side");
            for (int i = 0; i < 3; ++i)
                check(std::isfinite(part.min[i]) && part.min[i] <= part.max[i], "part bounds");
            inVertices += 12ull * part.vertexCount;
            inIndices += 2ull * part.indexCount;
        }
        check(inVertices == buffer.vertexBytes && inIndices == buffer.indexBytes, "buffer byte lengths");
        vertexBytes += inVertices;
        indexBytes += inIndices;
    }
    check(next == static_cast<int>(plan.parts.size()), "every part in a buffer");
    check(vertexBytes == plan.vertexBytes && indexBytes == plan.indexBytes, "byte lengths");
    check(indexBytes == 6 * triangles, "the plan's triangles");
}

void checkGltf() {
    check(writeGltf(gltfPath, "fuzz", SMALL_BUFFER).empty(), "writeGltf");
    const GlbPlan plan = planGlb(SMALL_BUFFER);
    const std::vector<std::string> paths = gltfBufferPaths(gltfPath, plan.buffers.size());
    for (std::size_t b = 0; b < paths.size(); ++b) {
        check(fileSize(paths[b]) == static_cast<long>(plan.buffers[b].bytes()), "buffer file size");
        if (paths.size() > 1) unlink(paths[b].c_str());
    }
}

void checkFiles(std::uint64_t triangles) {
    check(writeGlb(glbPath, "fuzz").empty(), "writeGlb");
    FILE* in = std::fopen(glbPath.c_str(), "rb");
    check(in != nullptr, "open the .glb");
    check(word(in) == 0x46546C67 && word(in) == 2, "glTF header");
    const std::uint32_t length = word(in), jsonLength = word(in);
    check(length == fileSize(glbPath) && jsonLength % 4 == 0, "glTF length");
    check(std::fseek(in, 20 + jsonLength, SEEK_SET) == 0, "seek");
    const std::uint32_t binLength = word(in);
    check(binLength % 4 == 0 && 28ull + jsonLength + binLength == length, "glTF chunks");
    std::fclose(in);
    check(writeStl(stlPath).empty(), "writeStl");
    check(fileSize(stlPath) == static_cast<long>(84 + 50 * triangles), "STL size");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::freopen("/dev/null", "w", stdout)) std::abort(); // the reader's console message
    char name[] = "/tmp/fuzz_model_export.XXXXXX";
    check(mkdtemp(name) != nullptr, "mkdtemp");
    folder = name;
    glbPath = folder + "/model.glb";
    gltfPath = folder + "/model.gltf";
    stlPath = folder + "/model.stl";
    std::atexit(removeFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FILE* stream = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    check(stream != nullptr, "fmemopen");
    const bool read = readModel(stream).ok();
    std::fclose(stream);
    if (read && !modelRangeFault()) { // what prizma-render writes out
        const std::uint64_t triangles = checkedTriangles();
        checkPlan(triangles, ONE_BUFFER);
        checkPlan(triangles, SMALL_BUFFER);
        checkFiles(triangles);
        checkGltf();
    }
    clearModel();
    return 0;
}
