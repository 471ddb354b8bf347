// model_picture.h - the model, rendered headless by the software Z-buffer into an image.
//
// The picture is what the snapshot window shows for the same camera: a grey (191, 191, 191) background and
// every primitive's flat-shaded facets, front to back along the model list, depth-tested.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/model_extent.h"
#include "picture/picture_camera.h"
#include "zbuffer/raster.h"

// The box a picture of the whole model shows: the model's box in the plane, and in z from the lowest base or
// top (0, or a negative height) up to the larger of the model's size and its highest top.
void modelPictureBox(const ModelExtent& extent, double boxMin[3], double boxMax[3]);

// Renders the model list into pixels (width x height, 0x00RRGGBB, row 0 at the bottom), on up to threads
// threads (batch.h), with the raster given (its size, depth buffer and picture are set for the purpose and
// stay so: its depths are the picture's), or with one of the picture's own. 1 on success, 0 when the
// raster, the cells or the list of primitives in view cannot be allocated.
int renderModelPicture(ZbRaster& raster, const SnapshotCamera& camera, int width, int height,
                       std::uint32_t* pixels, int threads);
int renderModelPicture(const SnapshotCamera& camera, int width, int height, std::uint32_t* pixels,
                       int threads);

// A camera for a picture of the whole model (modelPictureBox) seen from viewDir (from the eye towards the
// model); width / height is the picture's aspect. A model that modelExtentFault refuses gets the unit box.
SnapshotCamera fitModelCamera(const double viewDir[3], bool perspective, double fovyDegrees, int width,
                              int height);

// FNV-1a hash of count 32-bit words, each low byte first: two pictures or depth buffers with equal hashes
// are taken to be equal, bit for bit. Its two constants, for hashes of other things made the same way:
constexpr std::uint64_t FNV_OFFSET_BASIS = 1469598103934665603ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;
std::uint64_t pictureHash(const std::uint32_t* words, std::size_t count);
