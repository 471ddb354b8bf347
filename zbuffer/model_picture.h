// model_picture.h - the model, rendered headless by the software Z-buffer into an image or a PNG file.
//
// The picture is what the snapshot window shows for the same camera: a grey (191, 191, 191) background and
// every primitive's flat-shaded facets, front to back along the model list, depth-tested.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zbuffer/snapshot_camera.h"

// Every primitive's drawSolidZbuffer, from modelHead to the back of the list, through zbDrawChunked
// (batch.h): a large model's facets are gathered on two threads.
void drawModelZbuffer();

// Renders the model list into pixels (width x height, 0x00RRGGBB, row 0 at the bottom). Sets prjWidth,
// prjHeight and the depth buffer (zbInit) and leaves the active 2D canvas as it was. 1 on success, 0 when
// the raster cannot be allocated.
int renderModelPicture(const SnapshotCamera& camera, int width, int height, std::uint32_t* pixels);

// The camera of prizma-render: the whole model seen from viewDir (from the eye towards the model), its box
// reaching from z = 0 up to the larger of the model's size and its tallest primitive; width / height is the
// picture's aspect. The model list must not be empty.
SnapshotCamera fitModelCamera(const double viewDir[3], bool perspective, double fovyDegrees, int width,
                              int height);

// FNV-1a hash of count 32-bit words, each low byte first: two pictures or depth buffers with equal hashes
// are taken to be equal, bit for bit.
std::uint64_t pictureHash(const std::uint32_t* words, std::size_t count);

// Writes an image (row 0 at the bottom) as an 8-bit RGB PNG file; true on success.
bool writePng(const char* path, const std::uint32_t* pixels, int width, int height);
