// software_scene.cpp - a large model drawn by the software renderer onto the OpenGL canvas (see
// software_scene.h).
//
// Depths. The raster keeps OpenGL's NDC depth z as D = (1 - z) * 2147483647 (larger is nearer; 0 where
// nothing was drawn), and OpenGL's depth buffer holds (z + 1) / 2 with the default depth range: so
// 1 - D / PRJ_DEPTH_NEAR (4294967294), which puts an empty pixel at the far plane.
#include "glview/software_scene.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <new>

#include "canvas2d/canvas2d.h"
#include "glview/prm_look_gl.h"
#include "glview/scene_light.h"
#include "glview/view_facets.h"
#include "model/model_list.h"
#include "model/prm.h"
#include "picture/model_cells.h"
#include "picture/model_drawing.h"
#include "zbuffer/batch.h"
#include "zbuffer/face_view.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

long softwareSceneMinimum = SOFTWARE_SCENE_MINIMUM;

namespace {

// The picture: its raster (one column and one row larger than the viewport, face_view.h), whose depth buffer
// and size are its own, the pixels that raster writes, and scratch for the depths around the selected
// primitive. The raster fits the viewport exactly when ready.
struct Picture {
    ZbRaster raster;
    std::vector<std::uint32_t> pixels;
    std::vector<float> depths;
    int width = 0, height = 0; // the viewport's
    bool ready = false;
};

Picture picture;
bool buttonHeld = false;
bool coarseDrawn = false;       // a coarse frame drew cells by rays since the button went down
bool contextInSoftware = false; // the context noted last renders in software
int forced = -1;                // PRIZMA_SOFTWARE_SCENE when the context was noted

// PRIZMA_SOFTWARE_SCENE: 0 or 1 when it is "0" or "1", else -1.
int forcedChoice() {
    const char* v = std::getenv("PRIZMA_SOFTWARE_SCENE");
    if (v && std::strcmp(v, "0") == 0) return 0;
    if (v && std::strcmp(v, "1") == 0) return 1;
    return -1;
}

bool softwareOpenGL() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(renderer, name)) return true;
    return false;
}

// The raster, its depth buffer and the pixels for a viewport of width x height; false (and none of them
// kept) when they cannot be had.
bool prepare(int width, int height) {
    if (picture.ready && picture.width == width && picture.height == height) return true;
    releaseSoftwareScene();
    picture.raster.width = width + 1;
    picture.raster.height = height + 1;
    if (!zbInit(picture.raster)) return false;
    try {
        picture.pixels.assign(static_cast<std::size_t>(width + 1) * (height + 1), 0);
    } catch (const std::bad_alloc&) {
        releaseSoftwareScene();
        return false;
    }
    picture.width = width;
    picture.height = height;
    picture.ready = true;
    return true;
}

// Renders the model but `leftOut` with the view's rules into the picture's pixels and depth buffer; false
// when the view's rules do not take this camera or the primitives in view cannot be listed.
bool render(const double modelview[16], const double projection[16], const Prm* leftOut, bool coarse,
            int threads) {
    ZbRaster& r = picture.raster;
    const ZbViewLighting lighting{SCENE_AMBIENT + SCENE_LIGHT_AMBIENT, SCENE_LIGHT_DIFFUSE};
    if (!zbUseViewRules(r, modelview, projection, picture.width, picture.height, lighting, true, coarse))
        return true; // a camera that cannot be inverted shows nothing
    Canvas2D* canvas = c2dCreate(picture.pixels.data(), picture.width + 1, picture.height + 1);
    if (!canvas) return false;
    r.canvas = canvas;
    Canvas2D* previous = c2dActivate(canvas);
    c2dBackground(PICTURE_BACKGROUND);
    c2dActivate(previous);
    zbClearPicture(r, threads);
    const bool drawn = drawModelZbuffer(r, drawPrmViewFacets, leftOut, true, threads);
    r.canvas = nullptr;
    c2dKill(canvas);
    return drawn;
}

// Reads the raster's rows from its second row and column on (face_view.h).
void unpackRaster() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.width + 1);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
}

// The picture's pixels onto the viewport at (x, y), nothing else of OpenGL's state changed.
void showPixels(int x, int y) {
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    unpackRaster();
    glWindowPos2i(x, y);
    glDrawPixels(picture.width, picture.height, GL_BGRA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glPopClientAttrib();
    glPopAttrib();
}

// The depths of the window's columns x0 .. x1 - 1, rows y0 .. y1 - 1 into OpenGL's depth buffer, the
// viewport's corner at (vx, vy).
void showDepths(int vx, int vy, int x0, int y0, int x1, int y1) {
    const int w = x1 - x0, h = y1 - y0;
    const ZbRaster& r = picture.raster;
    const std::size_t rasterWidth = r.depthWidth;
    try {
        picture.depths.resize(static_cast<std::size_t>(w) * h);
    } catch (const std::bad_alloc&) {
        return; // the selected primitive is drawn against the picture's colours only
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            picture.depths[static_cast<std::size_t>(y - y0) * w + (x - x0)] =
                static_cast<float>(1.0 - r.depth[(y + 1) * rasterWidth + (x + 1)] / PRJ_DEPTH_NEAR);
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glWindowPos2i(vx + x0, vy + y0);
    glDrawPixels(w, h, GL_DEPTH_COMPONENT, GL_FLOAT, picture.depths.data());
    glPopClientAttrib();
    glPopAttrib();
}

// The window rectangle [x0, x1) x [y0, y1) the primitive may cover: its box's corners projected, with two
// pixels to spare; the whole window when a corner is at or behind the eye.
void screenBox(const Prm& p, int& x0, int& y0, int& x1, int& y1) {
    double xmin, xmax, ymin, ymax;
    p.getBox(xmin, xmax, ymin, ymax);
    const double zs[2] = {p.height < 0.0 ? p.height : 0.0, p.height > 0.0 ? p.height : 0.0};
    x0 = picture.width;
    y0 = picture.height;
    x1 = y1 = 0;
    const ZbRaster& r = picture.raster;
    for (int i = 0; i < 8; ++i) {
        double x = i & 1 ? xmax : xmin, y = i & 2 ? ymax : ymin, z = zs[i >> 2];
        const double* m = r.matrix;
        if (!(m[12] * x + m[13] * y + m[14] * z + m[15] > 0.0)) {
            x0 = y0 = 0;
            x1 = picture.width;
            y1 = picture.height;
            return;
        }
        prjTransformPoint(r, x, y, z);
        const int px = (prjColumn(r, x) >> r.subpixelBits) - 1, py = (prjRow(r, y) >> r.subpixelBits) - 1;
        x0 = px - 2 < x0 ? px - 2 : x0;
        y0 = py - 2 < y0 ? py - 2 : y0;
        x1 = px + 3 > x1 ? px + 3 : x1;
        y1 = py + 3 > y1 ? py + 3 : y1;
    }
    x0 = x0 < 0 ? 0 : x0;
    y0 = y0 < 0 ? 0 : y0;
    x1 = x1 > picture.width ? picture.width : x1;
    y1 = y1 > picture.height ? picture.height : y1;
}

} // namespace

bool inSelectionPass() {
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    return mode == GL_SELECT;
}

bool noteSceneContext() {
    const bool inSoftware = softwareOpenGL();
    const int choice = forcedChoice();
    const bool changed = inSoftware != contextInSoftware || choice != forced;
    contextInSoftware = inSoftware;
    forced = choice;
    return changed;
}

bool softwareSceneSuits(long primitives) {
    if (forced == 0 || primitives < softwareSceneMinimum || !sceneLightingSetUp()) return false;
    return forced == 1 || contextInSoftware;
}

bool drawSoftwareScene(int threads) {
    GLint viewport[4];
    GLdouble modelview[16], projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    if (viewport[2] <= 0 || viewport[3] <= 0) return true; // nothing to draw on
    const Prm* selected = selectedPrm && selectedPrm->selected ? selectedPrm : nullptr;
    const bool coarse = buttonHeld;
    if (!prepare(viewport[2], viewport[3]) || !render(modelview, projection, selected, coarse, threads)) {
        releaseSoftwareScene();
        return false;
    }
    coarseDrawn |= raysDrawnLast(); // else the frame is the still one
    showPixels(viewport[0], viewport[1]);
    if (!coarse) prepareRayBins(); // made meanwhile for the frames of a drag to come
    if (!selected) return true;
    int x0, y0, x1, y1;
    screenBox(*selected, x0, y0, x1, y1);
    if (x0 < x1 && y0 < y1) showDepths(viewport[0], viewport[1], x0, y0, x1, y1);
    drawPrmGL(*selected);
    return true;
}

void releaseSoftwareScene() {
    zbReleaseDepthBuffer(picture.raster);
    picture.pixels = {};
    picture.depths = {};
    picture.width = picture.height = 0;
    picture.ready = false;
}

bool noteSceneButton(bool pressed) {
    buttonHeld = pressed;
    if (pressed) {
        coarseDrawn = false;
        return false;
    }
    const bool wanted = coarseDrawn;
    coarseDrawn = false;
    return wanted;
}
