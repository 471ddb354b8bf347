// The OpenGL view's rules for the software renderer: how many sides a circle of a given size on the screen
// gets in a coarse frame, the bound on that size, how faces are lit (front or back, a scaled model-view,
// colours that saturate), and how a facet reaching outside the view volume is cut to it.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "zbuffer/face_view.h"
#include "zbuffer/facet_clip.h"
#include "zbuffer/projection.h"
#include "zbuffer/shading.h"

namespace {

constexpr ZbViewLighting kLight{0.7, 0.3}; // the viewer's: ambient 0.35 + 0.35, diffuse 0.3

// Column-major matrices, as OpenGL keeps them.
struct Matrix {
    double m[16];
};
Matrix identity() {
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}
Matrix scaled(double s) {
    return {{s, 0, 0, 0, 0, s, 0, 0, 0, 0, s, 0, 0, 0, 0, 1}};
}
Matrix stretchedX(double s) {
    return {{s, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}
Matrix turnedOver() { // 180 degrees about x: the eye looks at the plane z = 0 from below
    return {{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}};
}
Matrix ortho(double half) { // glOrtho(-half, half, -half, half, -half, half)
    return {{1 / half, 0, 0, 0, 0, 1 / half, 0, 0, 0, 0, -1 / half, 0, 0, 0, 0, 1}};
}
Matrix frustum(double n, double f) { // glFrustum(-n, n, -n, n, n, f): a 90 degree view
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n), 0}};
}
Matrix translated(double x, double y, double z) {
    Matrix t = identity();
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

class FaceView : public ::testing::Test {
protected:
    void TearDown() override {
        zbUseSnapshotRules(zbSnapshotRaster());
        prjWidth = prjHeight = 100;
    }
    // The rules for a window of size x size (a raster one larger each way).
    void use(const Matrix& modelview, const Matrix& projection, int size = 200, bool coarse = false) {
        prjWidth = prjHeight = size + 1;
        ASSERT_TRUE(
            zbUseViewRules(zbSnapshotRaster(), modelview.m, projection.m, size, size, kLight, true, coarse));
    }
};

TEST_F(FaceView, ACircleGetsTheFewestSidesThatKeepItsOutline) {
    // a polygon of n sides inscribed in radius r strays r (1 - cos(pi / n)) from the circle: 1/8 pixel is
    // allowed, up to r = 0.4268 for 4 sides, 1.642 for 8 and 6.505 for 16
    const struct {
        double pixels;
        int sides;
    } cases[] = {{0.0, 4},  {0.42, 4},  {0.43, 8},  {1.64, 8},      {1.65, 16},
                 {6.5, 16}, {6.51, 32}, {13.0, 32}, {HUGE_VAL, 32}, {NAN, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(zbCircleSides(c.pixels), c.sides) << c.pixels;
}

TEST_F(FaceView, AParallelViewGivesACirclesRadiusInPixelsExactly) {
    use(identity(), ortho(10.0)); // 20 units across 200 pixels
    EXPECT_NEAR(zbProjectedRadius(zbSnapshotRaster(), 0, 0, 0, 2.0, 0.0), 20.0, 1e-9);
    EXPECT_NEAR(zbProjectedRadius(zbSnapshotRaster(), 7, -3, 5, 0.5, 4.0), 5.0, 1e-9)
        << "anywhere, at any height";
}

TEST_F(FaceView, APerspectiveBoundNeverFallsShortOfTheRadiusDrawn) {
    use(translated(0, 0, -10), frustum(1.0, 100.0));
    const struct {
        double x, y, z, radius, halfHeight;
    } cases[] = {{0, 0, 0, 1, 0}, {6, 5, 0, 2, 1}, {-8, 3, 4, 3, 4}, {0, 9, 0, 0.5, 0}, {2, -2, 7, 2, 2.5}};
    for (const auto& c : cases) {
        double drawn = 0.0; // the largest distance of a rim point from its rim's centre, on the screen
        for (double dz : {-c.halfHeight, c.halfHeight})
            for (int k = 0; k < 64; ++k) {
                const double t = k * 3.14159265358979323846 / 32;
                double cx = c.x, cy = c.y, cz = c.z + dz;
                double px = c.x + c.radius * std::cos(t), py = c.y + c.radius * std::sin(t), pz = cz;
                prjTransformPoint(cx, cy, cz);
                prjTransformPoint(px, py, pz);
                drawn = std::fmax(drawn, std::hypot(px - cx, py - cy) * 100.0);
            }
        const double bound = zbProjectedRadius(zbSnapshotRaster(), c.x, c.y, c.z, c.radius, c.halfHeight);
        EXPECT_GE(bound, drawn) << c.x << " " << c.y << " " << c.z;
        if (c.halfHeight == 0.0) {
            EXPECT_LE(bound, 4.0 * drawn) << "a flat circle's: not far above it either";
        }
    }
    EXPECT_EQ(zbProjectedRadius(zbSnapshotRaster(), 0, 0, 9.5, 1.0, 0.0), HUGE_VAL)
        << "reaching the eye's plane";
    EXPECT_EQ(zbProjectedRadius(zbSnapshotRaster(), 0, 0, 20, 1.0, 0.0), HUGE_VAL) << "behind the eye";
}

TEST_F(FaceView, FacesAreLitAsOpenGLLightsTheirSeenSide) {
    const double up[3] = {0, 0, 1}, down[3] = {0, 0, -1}, origin[3] = {0, 0, 0};
    const double slant[3] = {0.8660254037844387, 0, 0.5}; // 60 degrees from the line of sight
    const double longUp[3] = {0, 0, 3};
    const struct {
        const char* name;
        Matrix modelview;
        const double* normal;
        int winding;
        long color, lit;
    } cases[] = {
        {"a top seen from above: fully lit", identity(), up, 1, 0x808080, 0x808080},
        {"a disc's underside, its corners clockwise, seen from above: its back, ambient", identity(), down,
         -1, 0x808080, 0x5A5A5A},                                           // 128 * 0.7 = 89.6
        {"a face at 60 degrees", identity(), slant, 1, 0x808080, 0x6D6D6D}, // 128 * 0.85 = 108.8
        {"a flat face seen from below: its back, lit", turnedOver(), up, 1, 0x4080C0, 0x4080C0},
        {"the same with corners clockwise: its front, ambient", turnedOver(), up, -1, 0x4080C0, 0x2D5A86},
        // Normals are made unit in eye space, as with GL_NORMALIZE: a scale changes no colour.
        {"a model-view scaled by 2 lights as the unscaled one", scaled(2), up, 1, 0x808080, 0x808080},
        {"and one scaled by 0.5, no brighter", scaled(0.5), up, 1, 0xC0FF40, 0xC0FF40},
        {"a slanted face under a scale", scaled(3), slant, 1, 0x808080, 0x6D6D6D},
        {"a normal of length 3", identity(), longUp, 1, 0x808080, 0x808080},
        // x stretched by 2: the eye-space normal (0.433, 0, 0.5) has z 0.756 once unit; 128 * 0.927 = 118.6
        {"a stretch turns the normal as OpenGL does", stretchedX(2), slant, 1, 0x808080, 0x777777},
    };
    for (const auto& c : cases) {
        use(c.modelview, ortho(10.0));
        EXPECT_EQ(zbShadeFace(zbSnapshotRaster(), c.normal, c.color, origin, c.winding), c.lit) << c.name;
    }
    zbUseSnapshotRules(zbSnapshotRaster());
    zbLight[0] = zbLight[1] = 0;
    zbLight[2] = -1;
    EXPECT_EQ(zbShadeFace(zbSnapshotRaster(), slant, 0x808080, origin, -1), zbShade(slant, 0x808080))
        << "the snapshot's own";
}

// A level face (normal (0, 0, 1) or (0, 0, -1)) is lit from what the camera worked out once; a normal twice as
// long is lit the long way, with the same rounding (doubling is exact): the two must be equal to the bit.
TEST_F(FaceView, ALevelFaceIsLitAsAnyNormalIsUnderATurnedCamera) {
    const double c = std::cos(0.6), s = std::sin(0.6), ct = std::cos(-1.1), st = std::sin(-1.1);
    const Matrix turned = {{c, s * ct, s * st, 0, -s, c * ct, c * st, 0, 0, -st, ct, 0, 0, 0, -5, 1}};
    Matrix stretched = turned;
    for (int k = 0; k < 3; ++k)
        stretched.m[k] *= 1.7; // the first column: x stretched before the turn
    Matrix mirrored = turned;
    for (int k = 4; k < 7; ++k)
        mirrored.m[k] = -mirrored.m[k];
    const Matrix cameras[] = {turned, stretched, mirrored, scaled(0.3)};
    for (const Matrix& camera : cameras) {
        use(camera, ortho(10.0));
        for (double z : {1.0, -1.0})
            for (bool front : {true, false}) {
                const double level[3] = {0, 0, z}, twice[3] = {0, 0, 2 * z};
                EXPECT_EQ(zbLightFactor(zbSnapshotRaster(), level, front),
                          zbLightFactor(zbSnapshotRaster(), twice, front))
                    << "camera " << &camera - cameras << ", z " << z << (front ? ", front" : ", back");
            }
    }
}

TEST_F(FaceView, HiddenFacesOfASolidAreThoseTurnedAwayFromTheEye) {
    use(translated(0, 0, -10), frustum(1.0, 100.0)); // the eye at (0, 0, 10)
    const double up[3] = {0, 0, 1}, side[3] = {1, 0, 0};
    const double top[3] = {0, 0, 1}, under[3] = {0, 0, 12}, wall[3] = {3, 0, 0}, beyond[3] = {-3, 0, 0};
    EXPECT_FALSE(zbFaceHidden(zbSnapshotRaster(), up, top));
    EXPECT_TRUE(zbFaceHidden(zbSnapshotRaster(), up, under))
        << "a top above the eye shows its underside, away from it";
    EXPECT_TRUE(zbFaceHidden(zbSnapshotRaster(), side, wall)) << "the eye is left of the wall facing +x";
    EXPECT_FALSE(zbFaceHidden(zbSnapshotRaster(), side, beyond));
}

// NDC of a clip-space corner.
void expectInCube(const double (*ndc)[3], int n) {
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_LE(std::fabs(ndc[i][k]), 1.0) << "corner " << i;
}

TEST_F(FaceView, AFacetReachingOutsideIsCutToTheViewVolume) {
    double ndc[ZB_MAX_CLIPPED_CORNERS][3];
    const double inside[3][4] = {{-0.5, -0.5, 0, 1}, {0.5, -0.5, 0, 1}, {0, 0.5, 0, 1}};
    ASSERT_EQ(zbClipToViewVolume(inside, 3, ndc), 3) << "wholly inside: as it is";
    EXPECT_DOUBLE_EQ(ndc[2][1], 0.5);

    const double across[3][4] = {{0, -0.5, 0, 1}, {3, -0.5, 0, 1}, {0, 0.5, 0, 1}}; // over x = 1
    const int n = zbClipToViewVolume(across, 3, ndc);
    ASSERT_EQ(n, 4) << "a corner cut off: two where the sides cross x = 1";
    expectInCube(ndc, n);
    int onSide = 0;
    for (int i = 0; i < n; ++i)
        onSide += std::fabs(ndc[i][0] - 1.0) < 1e-12;
    EXPECT_EQ(onSide, 2);

    // a triangle from in front of the eye to behind it (w < 0; a perspective projection takes a point
    // behind the eye below the near plane, z < -w): what lies in front, up to the near plane
    const double behind[3][4] = {{-0.5, 0, 0, 1}, {0.5, 0, 0, 1}, {0, 0, -1.2, -1}};
    const int m = zbClipToViewVolume(behind, 3, ndc);
    ASSERT_GE(m, 3);
    expectInCube(ndc, m);
    bool reachesNear = false;
    for (int i = 0; i < m; ++i)
        reachesNear |= std::fabs(ndc[i][2] + 1.0) < 1e-12;
    EXPECT_TRUE(reachesNear);

    const double beyond[3][4] = {{2, 0, 0, 1}, {3, 0, 0, 1}, {2, 1, 0, 1}};
    EXPECT_EQ(zbClipToViewVolume(beyond, 3, ndc), 0) << "wholly beyond x = 1";
    const double broken[3][4] = {{0, 0, 0, 1}, {NAN, 0, 0, 1}, {0, 1, 0, 1}};
    EXPECT_EQ(zbClipToViewVolume(broken, 3, ndc), 0) << "a corner not a number";
    const double bent[4][4] = {{-3, -3, 0, 1}, {3, -3, 0, 1}, {0, -2.5, 0, 1}, {-3, 3, 0, 1}}; // concave
    const int b = zbClipToViewVolume(bent, 4, ndc);
    EXPECT_GE(b, 3);
    EXPECT_LE(b, ZB_MAX_CLIPPED_CORNERS);
    expectInCube(ndc, b);
}

} // namespace
