// stl_writer.h - the model as a binary STL file: the primitives' solids (solid_mesh.h) as triangles, in the
// model's own coordinates (z up), without colours.
//
// The file is an 80-byte header (which does not begin with "solid", so that no reader takes it for text), the
// triangle count (32 bits) and 50 bytes per triangle: its unit normal, pointing out of the solid (0, 0, 0 for
// a triangle without area), its three corners anticlockwise seen from outside, and 16 zero bits; all numbers
// little-endian, single precision. So the file is 84 + 50 x triangles bytes. The triangles are counted in a
// first walk over the model and streamed in a second.
#pragma once

#include <string>

// Writes the model list to path, whole or not at all (picture/file_replace.h). Returns "" on success, else
// one line: the system's reason (strerror), or why the model does not fit the format (an empty one does not).
std::string writeStl(const std::string& path);
