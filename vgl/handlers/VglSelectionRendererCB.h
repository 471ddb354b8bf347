// VglSelectionRendererCB.h - a selection renderer that calls a plain function with its user data.
#pragma once

#include "vgl/handlers/VglSelectionRenderer.h"

using VglRenderFunc = void (*)(void* data);

class VglSelectionRendererCB : public VglSelectionRenderer {
public:
    void Render() override {
        if (fn) fn(data);
    }
    void Set(VglRenderFunc func, void* userData) {
        fn = func;
        data = userData;
    }

    VglRenderFunc fn = nullptr; // nothing is drawn while null
    void* data = nullptr;
};
