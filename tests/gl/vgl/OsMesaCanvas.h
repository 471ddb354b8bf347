// OsMesaCanvas.h - a VglCanvas drawing into an off-screen OSMesa buffer, for the view library's GL tests.
//
// The canvas has a context of its own (MakeCurrent binds it to its buffer of up to kMaxSide x kMaxSide
// pixels); its size is set by the test, and Resize does what the toolkit binding does on a size change.
// With a log it notes "MakeCurrent", "SwapBuffers" and cursor calls. SetContextLost(true) makes MakeCurrent
// fail, as for a canvas whose window does not exist yet.
#pragma once

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "vgl/VglCanvas.h"
#include "vgl/VglOsMesaContext.h"

class OsMesaCanvas : public VglCanvas {
public:
    static constexpr int kMaxSide = 512;

    OsMesaCanvas(VglCamera* camera, VglNotifier* hub, std::vector<std::string>* log, int w, int h)
        : VglCanvas(camera, hub), log_(log), width_(w), height_(h) {}

    void MakeCurrent() override {
        note("MakeCurrent");
        if (lost_) return;
        context_.MakeCurrent(width_, height_);
    }
    bool IsContextCurrent() override { return context_.IsCurrent(); }
    int GetWidth() override { return width_; }
    int GetHeight() override { return height_; }
    bool IsStereoCapable() override { return false; }
    void SwapBuffers() override {
        glFinish();
        note("SwapBuffers");
    }
    void ShowCursor(bool show) override { note(show ? "ShowCursor" : "HideCursor"); }

    void Resize(int w, int h) { // what the toolkit binding does on its resize callback
        width_ = w;
        height_ = h;
        Reshape();
    }
    void SetContextLost(bool lost) { lost_ = lost; }
    std::uint32_t Pixel(int x, int y) const { return context_.Pixel(x, y); }

private:
    void note(const char* what) {
        if (log_) log_->push_back(what);
    }

    std::vector<std::string>* log_;
    int width_, height_;
    bool lost_ = false;
    VglOsMesaContext context_{kMaxSide, kMaxSide, false};
};
