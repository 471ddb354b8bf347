// VglExtensions.cpp - GLEW initialisation, once per process. The only source file that includes GL/glew.h
// (it must come before gl.h, and it cannot stand beside osmesa.h).
#include <GL/glew.h>

#include "vgl/VglExtensions.h"

bool VglInitExtensions() {
    static bool initialised = false;
    if (initialised) return true;
    initialised = glewInit() == GLEW_OK;
    return initialised;
}
