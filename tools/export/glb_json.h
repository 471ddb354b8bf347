// glb_json.h - the JSON chunk of a model's glTF binary file: the scene, its one mesh, the materials and the
// accessors over the binary chunk, as laid out by the plan (glb_plan.h).
//
// One node holds one mesh with a primitive (triangles) per part of the plan. Each colour is one material,
// named after the colour (its model-file name, or #RRGGBB): its base colour is the primitive's sRGB colour
// turned into glTF's linear values, not metallic and fully rough, so that a viewer lights it as a plain
// painted surface. Two buffer views cover each buffer: its positions (12 bytes a vertex) and after them its
// 16-bit indices (buffer b's are the views 2b and 2b + 1).
#pragma once

#include <string>
#include <vector>

struct GlbPlan;

// The JSON text; generator names the program in the asset ("prizma-render 0.1"). uris gives each buffer of
// the plan the URI of its file (a .gltf file's buffers); without them the plan's one buffer is the binary
// chunk of a glTF binary file.
std::string glbJson(const GlbPlan& plan, const std::string& generator,
                    const std::vector<std::string>& uris = {});
// A file name as a relative URI: every byte but the unreserved ones (letters, digits, "-._~") as %XX.
std::string uriOfFileName(const std::string& name);

// A colour byte (0 to 255, sRGB encoded) as glTF's linear value, 0 to 1.
double linearColor(int srgbByte);
