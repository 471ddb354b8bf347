// osmesa_context.h - an off-screen OpenGL context for tests (vgl/VglOsMesaContext.h), and a fixture with one.
#pragma once

#include <gtest/gtest.h>

#include "vgl/VglOsMesaContext.h"

using OsMesaContext = VglOsMesaContext;

// A fixture with a 64 x 64 context current during each test.
class GlTest : public ::testing::Test {
protected:
    GlTest() : gl(64, 64) {}
    void SetUp() override { ASSERT_TRUE(gl.Ok()) << "no OSMesa context"; }
    OsMesaContext gl;
};
