// VglSelection.h - what is drawn where, found with OpenGL's selection mode.
//
// A selection sets up a projection that covers only part of the view, lets a renderer draw the scene with
// glRenderMode(GL_SELECT) in force, parses the hit records and hands them to a hits processor:
//   Pick           a region of pickWidth x pickHeight pixels around a normalised point of the canvas
//                  (x 0 left .. 1 right, y 0 bottom .. 1 top), through the camera's projection;
//   SelectAll      the whole view of the camera;
//   SelectInVolume a box of 2·halfWidth x 2·halfHeight that reaches `depth` units from `eye` along `dir`.
// Each returns the processor's result, or the number of hits without a processor, or the negative count
// OpenGL reports when the buffer overflowed (the processor is then not called). Afterwards the GL matrices
// and matrix mode (model-view) are as before; Pick leaves the viewport set to the canvas's.
//
// The canvas (optional) gives the viewport and the camera, and its context is made current first. Without a
// canvas, Pick uses the current GL viewport and projection, and SelectAll an identity projection.
//
// Sizes: the buffer holds bufferSize 32-bit words (512 unless set). Each hit record takes at least three, so
// the hit table holds max(512, bufferSize / 3) records and can never be overrun. The parsed hits and their
// `names` stay valid until the next selection or buffer resize.
#pragma once

#include <cstdint>
#include <vector>

#include "vgl/AlgVector.h"
#include "vgl/handlers/VglSelectionHit.h"

class VglViewSurface;
class VglSelectionRenderer;
class VglSelectionHitsProcessor;

class VglSelection {
public:
    static constexpr int kDefaultBufferSize = 512; // words
    static constexpr int kMinHitTable = 512;       // records

    explicit VglSelection(VglViewSurface* canvas = nullptr);
    virtual ~VglSelection();

    // ---- Settings --------------------------------------------------------------------------------------
    void SetCanvas(VglViewSurface* surface) { canvas = surface; }
    VglViewSurface* GetCanvas() const { return canvas; }
    void SetRenderer(VglSelectionRenderer* r) { renderer = r; } // the default renderer
    VglSelectionRenderer* GetRenderer() const { return renderer; }
    void SetProcessor(VglSelectionHitsProcessor* p) { processor = p; } // the default processor
    VglSelectionHitsProcessor* GetProcessor() const { return processor; }
    void SetPickSize(double width, double height); // pixels
    double GetPickWidth() const { return pickWidth; }
    double GetPickHeight() const { return pickHeight; }
    void SetBufferSize(int words); // ignored below 1; forgets the parsed hits
    int GetBufferSize() const { return bufferSize; }

    // ---- Selection runs --------------------------------------------------------------------------------
    // The two halves of a pick: BeginPick pushes both matrices and enters selection mode; EndSelect leaves
    // it and parses the hits (the caller pops the matrices, as Pick does).
    void BeginPick(float x, float y, double width, double height);
    int EndSelect(VglSelectionHitsProcessor* hitsProcessor);
    int Pick(VglSelectionRenderer* r, VglSelectionHitsProcessor* p, float x, float y);
    int SelectAll(VglSelectionRenderer* r, VglSelectionHitsProcessor* p);
    // A zero `dir` selects nothing (0, the processor not called).
    int SelectInVolume(VglSelectionRenderer* r, VglSelectionHitsProcessor* p, const AlgVector& eye,
                       const AlgVector& dir, float halfWidth, float halfHeight, float depth);

    // ---- Results and helpers ---------------------------------------------------------------------------
    const std::uint32_t* GetBuffer() const { return buffer.data(); }
    VglSelectionHit* GetHits() { return hits.data(); }
    int GetHitCapacity() const { return static_cast<int>(hits.size()); }
    // The up vector of a volume selection: the part of +Z perpendicular to dir, or of +Y when dir lies
    // along Z; not normalised (gluLookAt normalises it).
    static AlgVector VolumeUp(const AlgVector& dir);

    VglSelection(const VglSelection&) = delete;
    VglSelection& operator=(const VglSelection&) = delete;

private:
    void MakeCanvasCurrent();
    void EnterSelectMode();
    int ParseHits(int records);

    VglViewSurface* canvas;                         // not owned
    VglSelectionRenderer* renderer = nullptr;       // not owned
    VglSelectionHitsProcessor* processor = nullptr; // not owned
    double pickWidth = 5.0, pickHeight = 5.0;
    int bufferSize = kDefaultBufferSize;
    std::vector<std::uint32_t> buffer;
    std::vector<VglSelectionHit> hits;
};
