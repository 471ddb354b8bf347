// gltf_writer.cpp - the model as a glTF 2.0 file with external buffers (see gltf_writer.h).
#include "tools/export/gltf_writer.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <strings.h>

#include "model/model_fault.h"
#include "model/model_list.h"
#include "picture/file_replace.h"
#include "tools/export/glb_json.h"
#include "tools/export/glb_plan.h"
#include "tools/export/mesh_streams.h"

namespace {

// Writes the plan's buffers to files of their own and then the JSON that names them. In writeGltf
// the paths, URIs, files and places run parallel, entry b of each belonging to buffer b of the
// plan. baseName cuts off the folder for the URIs, which are relative to the .gltf file, and for
// the fault messages.
std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// path without a final ".gltf" in any case.
std::string stem(const std::string& path) {
    const size_t n = path.size();
    // "a/Box.GLTF" gives "a/Box", but a file called just ".gltf" keeps its name, as nothing would
    // be left of it. The length test comes first so that n - 6 cannot wrap.
    if (n > 5 && strcasecmp(path.c_str() + n - 5, ".gltf") == 0 && path[n - 6] != '/')
        return path.substr(0, n - 5);
    return path;
}

// The first failed buffer file's name and reason.
std::string bufferFault(const std::vector<std::unique_ptr<OutputFile>>& files,
                        const std::vector<std::string>& paths) {
    for (std::size_t b = 0; b < files.size(); ++b)
        if (files[b]->error()) return baseName(paths[b]) + ": " + std::strerror(files[b]->error());
    // Reached when no file holds an error number; the text must not be empty, because "" means
    // success to the caller.
    return std::strerror(EIO);
}

} // namespace

std::vector<std::string> gltfBufferPaths(const std::string& path, std::size_t buffers) {
    const std::string base = stem(path);
    if (buffers == 1) return {base + ".bin"};
    std::vector<std::string> paths;
    // Numbers in names start at 1, so buffer 0 of several is "-1.bin".
    for (std::size_t b = 1; b <= buffers; ++b)
        paths.push_back(base + "-" + std::to_string(b) + ".bin");
    return paths;
}

std::string writeGltf(const std::string& path, const std::string& generator, std::uint64_t maxBufferBytes) {
    if (!modelHead) return MODEL_HAS_NO_PRIMITIVES;
    const GlbPlan plan = planGlb(maxBufferBytes);
    const std::vector<std::string> paths = gltfBufferPaths(path, plan.buffers.size());
    std::vector<std::string> uris;
    // An OutputFile cannot be copied, and places keeps pointers to them; held by unique_ptr, each
    // stays at its address while the vector grows.
    std::vector<std::unique_ptr<OutputFile>> files;
    std::vector<BufferPlace> places;
    for (const std::string& p : paths) {
        uris.push_back(uriOfFileName(baseName(p)));
        files.push_back(std::make_unique<OutputFile>());
        places.push_back({files.back().get(), 0});
    }
    // Every file is opened before any data is streamed, so a folder that cannot be written to is
    // found before the second walk.
    for (std::size_t b = 0; b < files.size(); ++b)
        if (!files[b]->open(paths[b])) return bufferFault(files, paths);
    if (!streamMeshes(plan, places)) return bufferFault(files, paths);
    // Commits only start once all the streams are flushed, since commit closes the file.
    for (auto& file : files)
        if (!file->commit()) return bufferFault(files, paths);
    const std::string json = glbJson(plan, generator, uris);
    std::string reason;
    return replaceFile(path.c_str(), json.data(), json.size(), reason) ? "" : reason;
}
