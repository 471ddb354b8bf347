// gltf_writer.h - the model as a glTF 2.0 file with external buffers (.gltf): the same JSON and the same data
// as the glTF binary file (glb_writer.h), but the JSON is a file of its own and the data lies beside it in
// buffer files, none larger than a given size, so that a model of any size can be written (a glTF binary
// file stops at 4 GiB).
//
// The buffers of OUT.gltf (or of any other name) are named after it without its ".gltf": "OUT.bin" when one
// buffer holds all the data, else "OUT-1.bin", "OUT-2.bin", ... in the same folder; the JSON names them by
// relative URIs. Each buffer file is written whole or not at all, and they all are before the JSON (which
// is replaced last), so that a failure leaves no new .gltf naming buffers that were not written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr std::uint64_t GLTF_MAX_BUFFER_BYTES = 1ull << 30; // 1 GiB: well within 32-bit offsets

// The buffer files' paths for a .gltf file at path, for the given number of buffers.
std::vector<std::string> gltfBufferPaths(const std::string& path, std::size_t buffers);

// Writes the model list as path and its buffer files (picture/file_replace.h), each buffer at most
// maxBufferBytes (a buffer holds at least one mesh part, whatever its size). Returns "" on success, else one
// line: the system's reason (strerror), after the buffer file's name when that file failed.
std::string writeGltf(const std::string& path, const std::string& generator,
                      std::uint64_t maxBufferBytes = GLTF_MAX_BUFFER_BYTES);
