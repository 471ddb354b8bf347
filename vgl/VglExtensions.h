// VglExtensions.h - the one-time initialisation of the OpenGL extension entry points (GLEW).
//
// Call with a GL context current. The first success is remembered for the whole process and later calls
// return true at once; a failure is not remembered, so the next caller tries again.
#pragma once

bool VglInitExtensions(); // true when the entry points are (or already were) initialised
