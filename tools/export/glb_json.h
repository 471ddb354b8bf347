// glb_json.h - the JSON chunk of a model's glTF binary file: the scene, its one mesh, the materials and the
// accessors over the binary chunk, as laid out by the plan (glb_plan.h).
//
// One node holds one mesh with a primitive (triangles) per part of the plan. Each colour is one material,
// named after the colour (its model-file name, or #RRGGBB): its base colour is the primitive's sRGB colour
// turned into glTF's linear values, not metallic and fully rough, so that a viewer lights it as a plain
// painted surface. Two buffer views cover the binary chunk: the positions (12 bytes a vertex) and after them
// the 16-bit indices.
#pragma once

#include <string>

struct GlbPlan;

// The JSON text; generator names the program in the asset ("prizma-render 0.1").
std::string glbJson(const GlbPlan& plan, const std::string& generator);

// A colour byte (0 to 255, sRGB encoded) as glTF's linear value, 0 to 1.
double linearColor(int srgbByte);
