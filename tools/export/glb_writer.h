// glb_writer.h - the model as a glTF 2.0 binary file (.glb): the primitives' solids (solid_mesh.h) as
// triangles, one material per colour, the model's +z as glTF's +y (up).
//
// The file is a 12-byte header, a JSON chunk (glb_json.h) padded with spaces and a binary chunk padded with
// zeros, each to a multiple of 4 bytes. It is written in two walks over the model: the first lays it out
// (glb_plan.h), the second streams each primitive's positions and indices into their places; no more than one
// primitive's triangles are held at a time. A file of 4 GiB or more cannot be a glTF binary file.
#pragma once

#include <string>

// Writes the model list to path, whole or not at all (picture/file_replace.h). Returns "" on success, else
// one line: the system's reason (strerror), or why the model does not fit the format (an empty one does not).
// generator names the program in the file ("prizma-render 0.1").
std::string writeGlb(const std::string& path, const std::string& generator);
