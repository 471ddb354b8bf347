// export_model.h - a model file's solids written out as geometry for other tools: read, checked, written.
//
// The model is read with the viewer's reader into the model list, which is cleared again afterwards. Unlike a
// picture, geometry needs no camera fit: a model whose primitives all have no area (a circle of radius 0,
// corners that coincide) is written all the same, as triangles without area. A model with no primitives, or
// with numbers that are not finite or lie beyond +-1e15 (model_extent.h), is refused.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/model_fault.h"

#include "tools/export/gltf_writer.h"

enum class ExportFormat {
    Glb,  // glTF 2.0 binary (glb_writer.h)
    Gltf, // glTF 2.0 with external buffers (gltf_writer.h)
    Stl,  // binary STL (stl_writer.h)
};

struct ExportFault {
    ModelFault model;   // why the model could not be read or used; an empty reason when it could
    std::string output; // why the file could not be written (the system's reason); "" when it was
};

// Reads the model from the stream and writes its solids to path, whole or not at all. generator names the
// program in formats that keep it; maxBufferBytes bounds each buffer file of a .gltf. Both reasons empty on
// success.
ExportFault exportModel(FILE* stream, ExportFormat format, const std::string& path,
                        const std::string& generator, std::uint64_t maxBufferBytes = GLTF_MAX_BUFFER_BYTES);
