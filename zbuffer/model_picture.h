// model_picture.h - the model, rendered headless by the software Z-buffer into an image or a PNG file.
//
// The picture is what the snapshot window shows for the same camera: a grey (191, 191, 191) background and
// every primitive's flat-shaded facets, front to back along the model list, depth-tested.
#pragma once

#include <cstdint>
#include <vector>

#include "model/model_extent.h"
#include "zbuffer/snapshot_camera.h"

// The box a picture of the whole model shows: the model's box in the plane, and in z from the lowest base or
// top (0, or a negative height) up to the larger of the model's size and its highest top.
void modelPictureBox(const ModelExtent& extent, double boxMin[3], double boxMax[3]);

// Every primitive's drawSolidZbuffer, from modelHead to the back of the list.
void drawModelZbuffer();

// Renders the model list into pixels (width x height, 0x00RRGGBB, row 0 at the bottom). Sets prjWidth,
// prjHeight and the depth buffer (zbInit) and leaves the active 2D canvas as it was. 1 on success, 0 when
// the raster cannot be allocated.
int renderModelPicture(const SnapshotCamera& camera, int width, int height, std::uint32_t* pixels);

// An image (row 0 at the bottom) as the bytes of an 8-bit RGB PNG file; false (and no bytes) for no pixels or
// a size outside 1 to 2^20.
bool encodePng(const std::uint32_t* pixels, int width, int height, std::vector<unsigned char>& file);
// Writes an image (row 0 at the bottom) as an 8-bit RGB PNG file; true on success.
bool writePng(const char* path, const std::uint32_t* pixels, int width, int height);
