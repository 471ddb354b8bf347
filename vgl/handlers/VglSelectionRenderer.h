// VglSelectionRenderer.h - what draws the scene while a VglSelection is in selection mode.
//
// Render() is called with the selection's projection and the camera's model-view already loaded: it draws
// the scene (with glLoadName / glPushName around the parts it wants told apart) and loads no matrices itself.
#pragma once

class VglSelectionRenderer {
public:
    virtual ~VglSelectionRenderer() = default;
    virtual void Render() = 0;
};
