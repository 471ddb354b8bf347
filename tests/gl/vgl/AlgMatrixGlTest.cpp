// AlgMatrix builders against Mesa's own matrix calls on the same inputs.
//
// Each case loads a start matrix S into GL_MODELVIEW, applies the GL call, reads the result back and compares
// it with S after the matching AlgMatrix builder. Both post-multiply S by an operation matrix X, so element
// (r, c) is a sum of four products S(r,k)·X(k,c); float rounding can move it by a few units of
// eps·Σ|S(r,k)|·|X(k,c)|, and that is the tolerance (K such units). Start matrices and arguments are drawn
// from a seeded generator; the seed is printed with every failure.
//
// Rotate converts degrees with 3.14159 as a float (3.14159012), not pi: its angle is short by
// degrees × 1.4084e-8 radians (2.535e-6 rad at 180 degrees, 5.07e-6 at 360), so against glRotatef each
// element of the rotation moves by up to about that much more than rounding, and a half turn leaves a sine of
// 2.535e-6 where Mesa (which rounds its radians to float) has -8.7e-8: they differ by 2.62e-6 there.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "gl/support/osmesa_context.h"
#include "vgl/AlgMatrix.h"

namespace {

constexpr unsigned kSeed = 20240611;
constexpr int kRandomRounds = 200;

AlgMatrix glApply(const AlgMatrix& start, const std::function<void()>& call) {
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(start.Data());
    call();
    AlgMatrix out;
    glGetFloatv(GL_MODELVIEW_MATRIX, out.m);
    return out;
}

// Checks |ours - mesa| <= k·eps·Σ|S(r,k)||X(k,c)| + extra·Σ|S(r,k)| per element, X the operation matrix.
void expectClose(const AlgMatrix& ours, const AlgMatrix& mesa, const AlgMatrix& start, const AlgMatrix& op,
                 float k, float extra = 0.0f) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            double magnitude = 0.0, rowSum = 0.0;
            for (int i = 0; i < 4; ++i) {
                magnitude += std::fabs(start[4 * i + r]) * std::fabs(op[4 * c + i]);
                rowSum += std::fabs(start[4 * i + r]);
            }
            const double bound = k * FLT_EPSILON * magnitude + extra * rowSum + 1e-30;
            EXPECT_NEAR(ours[4 * c + r], mesa[4 * c + r], bound) << "element " << 4 * c + r;
        }
    }
}

struct Random {
    std::mt19937 engine{kSeed};
    float operator()(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(engine);
    }
    AlgMatrix matrix() {
        AlgMatrix m;
        for (float& v : m.m)
            v = (*this)(-4.0f, 4.0f);
        return m;
    }
};

class AlgMatrixGl : public GlTest {};

// ---- Fixed cases
// ---------------------------------------------------------------------------------------------

struct FixedCase {
    const char* name;
    std::function<void(AlgMatrix&)> ours;
    std::function<void()> mesa;
    float k;
};

const FixedCase kFixedCases[] = {
    {"translate", [](AlgMatrix& m) { m.Translate(1.5f, -2.0f, 3.25f); },
     [] { glTranslatef(1.5f, -2.0f, 3.25f); }, 4},
    {"scale", [](AlgMatrix& m) { m.Scale(2.0f, -0.5f, 3.0f); }, [] { glScalef(2.0f, -0.5f, 3.0f); }, 4},
    {"scale by zero", [](AlgMatrix& m) { m.Scale(0.0f, 1.0f, 1.0f); }, [] { glScalef(0.0f, 1.0f, 1.0f); }, 4},
    {"rotate about an oblique axis", [](AlgMatrix& m) { m.Rotate(33.0f, 1.0f, 2.0f, -2.0f); },
     [] { glRotatef(33.0f * 3.14159f / static_cast<float>(M_PI), 1.0f, 2.0f, -2.0f); }, 16},
    {"ortho unit cube", [](AlgMatrix& m) { m.Ortho(-1, 1, -1, 1, -1, 1); },
     [] { glOrtho(-1, 1, -1, 1, -1, 1); }, 4},
    {"ortho off centre", [](AlgMatrix& m) { m.Ortho(-2, 6, 1, 3, 0.5f, 40); },
     [] { glOrtho(-2, 6, 1, 3, 0.5, 40); }, 4},
    {"frustum symmetric", [](AlgMatrix& m) { m.Frustum(-1, 1, -1, 1, 1, 10); },
     [] { glFrustum(-1, 1, -1, 1, 1, 10); }, 4},
    {"frustum off centre", [](AlgMatrix& m) { m.Frustum(-0.2f, 0.6f, -0.1f, 0.3f, 0.5f, 400); },
     [] { glFrustum(-0.2f, 0.6f, -0.1f, 0.3f, 0.5f, 400.0f); }, 4},
    {"look at down -z",
     [](AlgMatrix& m) {
         m.LookAt({0, 0, 0}, {0, 0, -1}, {0, 1, 0});
     },
     [] { gluLookAt(0, 0, 0, 0, 0, -1, 0, 1, 0); }, 8},
    {"look at from a corner",
     [](AlgMatrix& m) {
         m.LookAt({5, 4, 3}, {1, 1, 1}, {0, 0, 1});
     },
     [] { gluLookAt(5, 4, 3, 1, 1, 1, 0, 0, 1); }, 16},
};

TEST_F(AlgMatrixGl, FixedCasesMatchMesa) {
    Random random;
    const AlgMatrix starts[] = {AlgMatrix(), random.matrix()};
    for (const FixedCase& c : kFixedCases) {
        for (const AlgMatrix& start : starts) {
            SCOPED_TRACE(std::string(c.name) +
                         (start.IsIdentity() ? " on the identity" : " on a random matrix"));
            AlgMatrix ours = start;
            c.ours(ours);
            AlgMatrix op;
            c.ours(op);
            expectClose(ours, glApply(start, c.mesa), start, op, c.k);
        }
    }
}

// ---- Seeded random inputs
// ----------------------------------------------------------------------------------

TEST_F(AlgMatrixGl, RandomTranslateScaleMatchMesa) {
    Random random;
    for (int round = 0; round < kRandomRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + " round " + std::to_string(round));
        const AlgMatrix start = random.matrix();
        const float x = random(-50, 50), y = random(-50, 50), z = random(-50, 50);
        AlgMatrix ours = start, op;
        ours.Translate(x, y, z);
        op.Translate(x, y, z);
        expectClose(ours, glApply(start, [&] { glTranslatef(x, y, z); }), start, op, 4);
        ours = start;
        op.Identity();
        ours.Scale(x, y, z);
        op.Scale(x, y, z);
        expectClose(ours, glApply(start, [&] { glScalef(x, y, z); }), start, op, 4);
    }
}

TEST_F(AlgMatrixGl, RandomOrthoFrustumMatchMesa) {
    Random random;
    for (int round = 0; round < kRandomRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + " round " + std::to_string(round));
        const AlgMatrix start = random.matrix();
        const float l = random(-10, -0.1f), r = random(0.1f, 10), b = random(-10, -0.1f),
                    t = random(0.1f, 10);
        const float n = random(0.05f, 5), f = n + random(1, 1000);
        AlgMatrix ours = start, op;
        ours.Ortho(l, r, b, t, n, f);
        op.Ortho(l, r, b, t, n, f);
        expectClose(ours, glApply(start, [&] { glOrtho(l, r, b, t, n, f); }), start, op, 4);
        ours = start;
        op.Identity();
        ours.Frustum(l, r, b, t, n, f);
        op.Frustum(l, r, b, t, n, f);
        expectClose(ours, glApply(start, [&] { glFrustum(l, r, b, t, n, f); }), start, op, 4);
    }
}

TEST_F(AlgMatrixGl, RandomLookAtMatchesGlu) {
    Random random;
    for (int round = 0; round < kRandomRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + " round " + std::to_string(round));
        const AlgMatrix start = random.matrix();
        const AlgVector eye(random(-20, 20), random(-20, 20), random(-20, 20));
        const AlgVector center(random(-20, 20), random(-20, 20), random(-20, 20));
        const AlgVector up(random(-1, 1), random(-1, 1), random(-1, 1));
        AlgVector sight = AlgVector::Subtract(center, eye);
        AlgVector side = AlgVector::Cross(sight, up);
        if (sight.Normalize() < 0.5f || side.Length() < 0.1f * up.Length() * sight.Length())
            continue; // degenerate
        AlgMatrix ours = start, op;
        ours.LookAt(eye, center, up);
        op.LookAt(eye, center, up);
        // GLU normalises in its own order and leaves the true up unnormalised: a few more ulps, scaled by the
        // eye's distance through the translation column.
        expectClose(
            ours,
            glApply(start,
                    [&] { gluLookAt(eye.x, eye.y, eye.z, center.x, center.y, center.z, up.x, up.y, up.z); }),
            start, op, 64);
    }
}

// With the angle handed to Mesa pre-converted, so that both see the same radians, Rotate is glRotatef within
// rounding: the 3.14159 conversion is the only difference.
TEST_F(AlgMatrixGl, RandomRotateMatchesMesaAtTheSameRadians) {
    Random random;
    for (int round = 0; round < kRandomRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + " round " + std::to_string(round));
        const AlgMatrix start = random.matrix();
        const float degrees = random(-720, 720);
        const AlgVector axis(random(-3, 3), random(-3, 3), random(-3, 3));
        if (axis.Length() < 0.01f) continue;
        const float radians = degrees * 3.14159f / 180.0f; // exactly what Rotate computes
        const float mesaDegrees = static_cast<float>(radians * 180.0 / M_PI);
        AlgMatrix ours = start, op;
        ours.Rotate(degrees, axis);
        op.Rotate(degrees, axis);
        expectClose(ours, glApply(start, [&] { glRotatef(mesaDegrees, axis.x, axis.y, axis.z); }), start, op,
                    32);
    }
}

// At the same degrees the two differ by the conversion: the angle is short by |degrees| × 1.4084e-8 rad and
// every element of the rotation moves by at most about twice that.
TEST_F(AlgMatrixGl, RandomRotateDiffersFromMesaOnlyByTheConversion) {
    Random random;
    for (int round = 0; round < kRandomRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + " round " + std::to_string(round));
        const AlgMatrix start = random.matrix();
        const float degrees = random(-720, 720);
        const AlgVector axis(random(-3, 3), random(-3, 3), random(-3, 3));
        if (axis.Length() < 0.01f) continue;
        const float shortfall = std::fabs(degrees) * 1.4084e-8f;
        AlgMatrix ours = start, op;
        ours.Rotate(degrees, axis);
        op.Rotate(degrees, axis);
        expectClose(ours, glApply(start, [&] { glRotatef(degrees, axis.x, axis.y, axis.z); }), start, op, 32,
                    2.0f * shortfall);
    }
}

TEST_F(AlgMatrixGl, HalfTurnLeavesTheConversionResidueWhereMesaHasNone) {
    AlgMatrix ours;
    ours.Rotate(180.0f, 0.0f, 0.0f, 1.0f);
    const AlgMatrix mesa = glApply(AlgMatrix(), [] { glRotatef(180.0f, 0.0f, 0.0f, 1.0f); });
    EXPECT_NEAR(ours[1], 2.5351817e-6f, 1e-12f); // sin(3.14159012)
    EXPECT_NEAR(ours[4], -2.5351817e-6f, 1e-12f);
    EXPECT_LT(std::fabs(mesa[1]), 1e-7f); // Mesa rounds pi·180/180 to float: sin(3.14159274) = -8.7e-8
    EXPECT_NEAR(ours[1] - mesa[1], 2.62e-6f, 0.01e-6f);
    EXPECT_FLOAT_EQ(ours[0], mesa[0]);
    EXPECT_FLOAT_EQ(ours[5], mesa[5]);
}

} // namespace
