// export_model.cpp - a model file's solids written out as geometry (see export_model.h).
#include "tools/export/export_model.h"

#include "model/model_extent.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "tools/export/glb_writer.h"
#include "tools/export/gltf_writer.h"
#include "tools/export/stl_writer.h"

namespace {

// Reads the model into the list; its fault, if it cannot be written out.
ModelFault readForExport(FILE* stream) {
    ModelFault fault = readModel(stream);
    if (!fault.ok()) return fault;
    if (const char* why = modelRangeFault()) fault = {ModelFaultKind::Data, why};
    return fault;
}

// Writes the model list in the format; the reason it could not, or "".
std::string writeModel(ExportFormat format, const std::string& path, const std::string& generator,
                       std::uint64_t maxBufferBytes) {
    switch (format) {
    case ExportFormat::Glb:
        return writeGlb(path, generator);
    case ExportFormat::Gltf:
        return writeGltf(path, generator, maxBufferBytes);
    default:
        return writeStl(path);
    }
}

} // namespace

ExportFault exportModel(FILE* stream, ExportFormat format, const std::string& path,
                        const std::string& generator, std::uint64_t maxBufferBytes) {
    ExportFault fault;
    clearModel();
    fault.model = readForExport(stream);
    if (fault.model.ok()) fault.output = writeModel(format, path, generator, maxBufferBytes);
    clearModel();
    return fault;
}
