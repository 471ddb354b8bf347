// prizma_render_main.cpp - prizma-render: draws a model file with the software Z-buffer into a PNG file, in
// one of the viewer's views, or writes the model's solids as a glTF file (binary, or with external buffers)
// or an STL file, without a display (render_options.h lists the command line).
//
// Exit status 0 when the file was written; 1 when the model could not be opened, read or drawn or the file
// not written; 2 for bad arguments. Every failure is one line on standard error, "prizma-render: " and the
// reason: for a command of the model that failed, its place as FILE:LINE:COLUMN: (model_fault.h); for a file
// that could not be opened or written, the system's reason ("not a regular file" for a pipe, a device or a
// socket named as the model).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "model/model_fault.h"
#include "model/model_file_text.h"
#include "model/model_reader.h"
#include "picture/png_writer.h"
#include "tools/export/export_model.h"
#include "tools/render_options.h"
#include "tools/view_picture.h"

namespace {

constexpr int kWritten = 0, kNoPicture = 1, kBadArguments = 2;

int badArguments(const std::string& why) {
    std::fprintf(stderr, "prizma-render: %s (see prizma-render --help)\n", why.c_str());
    return kBadArguments;
}

int failed(const std::string& text) {
    std::fprintf(stderr, "prizma-render: %s\n", text.c_str());
    return kNoPicture;
}

int failed(const std::string& what, const std::string& why) {
    return failed(what + ": " + why);
}

std::string modelName(const RenderOptions& o) {
    return o.model == "-" ? "<stdin>" : o.model;
}

// Reads the model with read: standard input for "-" as it comes, a file as one version of it
// (model_file_text.h: only a regular file, never a half-written one).
ModelFault readModelInput(const RenderOptions& o, const std::function<ModelFault(FILE*)>& read) {
    if (o.model == "-") return read(stdin);
    return readModelFile(o.model.c_str(), read);
}

int render(const RenderOptions& o) {
    std::vector<std::uint32_t> pixels;
    const ModelFault fault =
        readModelInput(o, [&](FILE* in) { return renderViewPicture(in, o.view, o.width, o.height, pixels); });
    if (!fault.ok()) return failed(modelFaultText(modelName(o), fault));
    std::string why;
    if (!writePng(o.output.c_str(), pixels.data(), o.width, o.height, &why)) return failed(o.output, why);
    return kWritten;
}

ExportFormat exportFormat(OutputFormat format) {
    switch (format) {
    case OutputFormat::Glb:
        return ExportFormat::Glb;
    case OutputFormat::Gltf:
        return ExportFormat::Gltf;
    default:
        return ExportFormat::Stl;
    }
}

// The size of a .gltf's buffer files: GLTF_MAX_BUFFER_BYTES, unless a test asks for small ones (so that a
// small model has several) with PRIZMA_TEST_GLTF_BUFFER_BYTES.
std::uint64_t gltfBufferBytes() {
    const char* test = std::getenv("PRIZMA_TEST_GLTF_BUFFER_BYTES");
    const unsigned long long bytes = test ? std::strtoull(test, nullptr, 10) : 0;
    return bytes > 0 ? bytes : GLTF_MAX_BUFFER_BYTES;
}

int exportGeometry(const RenderOptions& o) {
    ExportFault fault;
    const ModelFault model = readModelInput(o, [&](FILE* in) {
        fault = exportModel(in, exportFormat(o.format), o.output, std::string("prizma-render ") + PRIZMA_VERSION,
                            gltfBufferBytes());
        return fault.model;
    });
    if (!model.ok()) return failed(modelFaultText(modelName(o), model));
    if (!fault.output.empty()) return failed(o.output, fault.output);
    return kWritten;
}

int run(const RenderOptions& o) {
    return o.format == OutputFormat::Png ? render(o) : exportGeometry(o);
}

} // namespace

int main(int argc, char** argv) {
    setReadModelConsoleMessage(false); // every failure is one line of our own
    RenderOptions options;
    const std::string error = parseRenderOptions(argc, argv, options);
    if (options.help) {
        std::fputs(renderUsage(), stdout);
        return kWritten;
    }
    if (options.version) {
        std::printf("prizma-render %s\n", PRIZMA_VERSION);
        return kWritten;
    }
    if (!error.empty()) return badArguments(error);
    return run(options);
}
