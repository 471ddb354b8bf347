// Vectors, matrices and frusta of the view library: exact results where the arithmetic is exact, and the
// degenerate inputs (null vectors, singular matrices, parallel planes, bad indexes).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "vgl/AlgMatrix.h"
#include "vgl/AlgVector.h"
#include "vgl/VglFrustum.h"

namespace {

// The default tolerance of zero makes EXPECT_NEAR demand equality, so a call without one claims
// that the arithmetic is exact in float. Pass a tolerance where a root, a sine or a quotient comes
// in.
void expectVector(const AlgVector& v, float x, float y, float z, float tolerance = 0.0f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

// Lets a test write a matrix row by row as on paper: row r, column c goes to m[4 * c + r], so
// rows[0][3], the x translation, lands in m[12].
AlgMatrix fromRows(const float rows[4][4]) {
    AlgMatrix m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[4 * c + r] = rows[r][c];
    return m;
}

// ---- AlgVector
// -----------------------------------------------------------------------------------------------

TEST(AlgVector, ArithmeticTable) {
    // Small integers are exact in float, so no tolerance is needed: the cross product is (27, 6,
    // -13).
    const AlgVector a(1, 2, 3), b(4, -5, 6);
    expectVector(a.Negate(), -1, -2, -3);
    expectVector(AlgVector::Subtract(a, b), -3, 7, -3);
    expectVector(AlgVector::Add(a, b), 5, -3, 9);
    expectVector(AlgVector::Scale(a, 2), 2, 4, 6);
    EXPECT_FLOAT_EQ(AlgVector::Dot(a, b), 4 - 10 + 18);
    expectVector(AlgVector::Cross(a, b), 2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 4 * 2);
    expectVector(AlgVector::Cross(AlgVector(1, 0, 0), AlgVector(0, 1, 0)), 0, 0, 1); // right-handed
    EXPECT_FLOAT_EQ(AlgVector(3, 4, 12).Length(), 13);
}

TEST(AlgVector, DivideMultipliesByTheFloatReciprocal) {
    // 1/3 rounds to float first, so 3 · float(1/3) is not exactly 1.
    const AlgVector q = AlgVector::Divide(AlgVector(3, 6, 9), 3);
    EXPECT_EQ(q.x, 3.0f * (1.0f / 3.0f));
    EXPECT_EQ(q.z, 9.0f * (1.0f / 3.0f));
}

TEST(AlgVector, NormalizeReturnsTheOldLength) {
    // Normalize scales the vector in place and hands back the length it had: sqrt(9 + 16) = 5,
    // leaving 3/5 and 4/5. Neither is exact in float, hence the small tolerance.
    AlgVector v(0, 3, 4);
    EXPECT_FLOAT_EQ(v.Normalize(), 5);
    expectVector(v, 0, 0.6f, 0.8f, 1e-7f);
}

TEST(AlgVector, NormalizeLeavesNullAndNonFiniteVectorsAlone) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last vector has finite components, but 3e30 squared is 9e60, beyond the float range, so
    // its squared length overflows to infinity.
    const AlgVector cases[] = {AlgVector(0, 0, 0), AlgVector(inf, 0, 0), AlgVector(1, nan, 0),
                               AlgVector(3e30f, 3e30f, 0)};
    for (const AlgVector& original : cases) {
        AlgVector v = original;
        // A return of 0 is how a caller learns that the vector was not scaled and is not of unit
        // length.
        EXPECT_EQ(v.Normalize(), 0.0f);
        // A NaN is unequal even to itself, so the case that holds one can't pass by comparison and
        // is checked by its y still being NaN.
        EXPECT_TRUE(v == original || std::isnan(v.y)) << v.x << " " << v.y << " " << v.z;
    }
}

// ---- AlgMatrix
// -----------------------------------------------------------------------------------------------

TEST(AlgMatrix, StartsAsTheIdentity) {
    AlgMatrix m;
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_EQ(m, AlgMatrix::IdentityMatrix());
    m[14] = 1e-30f; // exact comparison: any element off by anything is not the identity
    EXPECT_FALSE(m.IsIdentity());
    m.Identity();
    EXPECT_TRUE(m.IsIdentity());
}

TEST(AlgMatrix, ElementLayoutIsColumnMajor) {
    AlgMatrix m;
    m.Translate(7, 8, 9);
    EXPECT_EQ(m[12], 7);
    EXPECT_EQ(m[13], 8);
    EXPECT_EQ(m[14], 9);
    expectVector(m.TransformPoint(AlgVector(1, 1, 1)), 8, 9, 10);
}

TEST(AlgMatrix, BuildersPostMultiply) {
    // M·T·S applied to a point scales first, then translates.
    AlgMatrix m;
    // T·S takes (1, 1, 1) to (2, 2, 2) and then to (12, 2, 2). The other order, checked at the
    // end, moves it to (11, 1, 1) first and doubles that to (22, 2, 2).
    m.Translate(10, 0, 0);
    m.Scale(2, 2, 2);
    expectVector(m.TransformPoint(AlgVector(1, 1, 1)), 12, 2, 2);
    AlgMatrix scale, translate;
    scale.Scale(2, 2, 2);
    translate.Translate(10, 0, 0);
    // PreMultiply puts its argument on the left, Multiply on the right. Both change the matrix
    // they are called on, so each starts from its own copy of scale.
    AlgMatrix pre = scale;
    pre.PreMultiply(translate); // T·S
    EXPECT_EQ(pre, m);
    AlgMatrix post = scale;
    post.Multiply(translate); // S·T
    expectVector(post.TransformPoint(AlgVector(1, 1, 1)), 22, 2, 2);
}

TEST(AlgMatrix, RotateNormalisesItsAxis) {
    AlgMatrix unit, longAxis;
    unit.Rotate(90, 0, 0, 1);
    longAxis.Rotate(90, AlgVector(0, 0, 2));
    EXPECT_EQ(unit, longAxis);
    // With 3.14159 for pi, 90 degrees falls short of a right angle by about 1.3e-6, which is what
    // x keeps instead of 0; the tolerance has to cover it.
    expectVector(unit.TransformPoint(AlgVector(1, 0, 0)), 0, 1, 0, 2e-6f); // counter-clockwise about +z
}

TEST(AlgMatrix, HalfTurnKeepsTheSineResidueOfThe314159Conversion) {
    AlgMatrix m;
    m.Rotate(180, 0, 0, 1);
    EXPECT_NEAR(m[1], 2.5351817e-6f, 1e-12f); // sin(float(180 · 3.14159 / 180)), not 0
    EXPECT_NEAR(m[4], -2.5351817e-6f, 1e-12f);
    // The cosine differs from -1 by only about 3e-12, half the square of the residue, which float
    // can't hold next to 1. So this element is exact while the sines are not.
    EXPECT_EQ(m[0], -1.0f);
}

TEST(AlgMatrix, RotateAboutAndScaleAboutKeepTheCentreFixed) {
    const AlgVector centre(2, -1, 3);
    AlgMatrix r;
    r.RotateAbout(37, 1, 1, 0, centre.x, centre.y, centre.z);
    // The sine and cosine of 37 degrees are rounded, so the centre returns only nearly; the
    // scaling below stays in small integers and is compared exactly.
    expectVector(r.TransformPoint(centre), centre.x, centre.y, centre.z, 1e-5f);
    AlgMatrix s;
    s.ScaleAbout(3, 3, 3, centre.x, centre.y, centre.z);
    expectVector(s.TransformPoint(centre), centre.x, centre.y, centre.z);
    expectVector(s.TransformPoint(AlgVector(3, -1, 3)), 5, -1, 3); // one unit from the centre becomes three
}

TEST(AlgMatrix, OrthoOfTheUnitCubeFlipsZ) {
    AlgMatrix m;
    // The view looks down -z, so the z scale is -2 / (far - near) = -1, and the offset -(far +
    // near) / (far - near) is 0.
    m.Ortho(-1, 1, -1, 1, -1, 1);
    const float expected[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(m, fromRows(expected));
}

TEST(AlgMatrix, FrustumMapsNearAndFarToMinusOneAndOne) {
    AlgMatrix m;
    m.Frustum(-1, 1, -1, 1, 1, 10);
    // TransformPoint divides by w, which is -z here. At z = -1 the clip z is 11/9 - 20/9 = -1 over
    // w = 1; at z = -10 it is 110/9 - 20/9 = 10 over w = 10.
    EXPECT_NEAR(m.TransformPoint(AlgVector(0, 0, -1)).z, -1, 1e-6f);
    EXPECT_NEAR(m.TransformPoint(AlgVector(0, 0, -10)).z, 1, 1e-6f);
    expectVector(m.TransformPoint(AlgVector(-1, 1, -1)), -1, 1, -1, 1e-6f); // corner of the near plane
}

TEST(AlgMatrix, LookAtPutsTheEyeAtTheOriginLookingDownMinusZ) {
    AlgMatrix m;
    m.LookAt(AlgVector(0, 0, 10), AlgVector(0, 0, 0), AlgVector(0, 1, 0));
    expectVector(m.TransformPoint(AlgVector(0, 0, 10)), 0, 0, 0);
    expectVector(m.TransformPoint(AlgVector(0, 0, 0)), 0, 0, -10);
    AlgMatrix side;
    // Looking along -x with z up, the view's right is world +y, so the y unit point lands at x =
    // 1. An up vector left at length 3 would show as y = 3 in the first check.
    side.LookAt(AlgVector(5, 0, 0), AlgVector(0, 0, 0), AlgVector(0, 0, 3)); // up need not be unit
    expectVector(side.TransformPoint(AlgVector(0, 0, 1)), 0, 1, -5, 1e-6f);
    expectVector(side.TransformPoint(AlgVector(0, 1, 0)), 1, 0, -5, 1e-6f);
}

TEST(AlgMatrix, InvertRandomMatricesGivesTheIdentityBack) {
    // The fixed seed makes a failure repeatable; the round number in the message tells which
    // matrix it was.
    std::mt19937 engine(7);
    std::uniform_real_distribution<float> value(-3, 3);
    for (int round = 0; round < 100; ++round) {
        AlgMatrix m;
        for (float& v : m.m)
            v = value(engine);
        // Invert works in place, so the original is kept to multiply by. The tolerance below is
        // wide because a nearly singular matrix magnifies rounding errors.
        AlgMatrix inverse = m;
        if (!inverse.Invert()) continue; // measure-zero chance
        AlgMatrix product = m;
        product.Multiply(inverse);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(product[i], AlgMatrix::IdentityMatrix()[i], 2e-3f) << round;
        // Inverse returns the result and leaves m as it was; it must agree with the in-place form
        // to the last bit.
        EXPECT_EQ(m.Inverse(), inverse);
    }
}

TEST(AlgMatrix, InvertOfASingularMatrixFailsAndZeroes) {
    const float zeroRow[4][4] = {{1, 2, 3, 4}, {0, 0, 0, 0}, {5, 6, 7, 8}, {9, 1, 2, 3}};
    // The second row is twice the first, so the determinant is zero though no row is null.
    const float equalRows[4][4] = {{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    for (const auto& rows : {zeroRow, equalRows}) {
        AlgMatrix m = fromRows(rows);
        // The old contents are lost on failure, so a caller that needs them must keep a copy and
        // check the result.
        EXPECT_FALSE(m.Invert());
        for (float v : m.m)
            EXPECT_EQ(v, 0.0f);
    }
}

TEST(AlgMatrix, TransposeSwapsAcrossTheDiagonal) {
    AlgMatrix m;
    // Each element holds its own index, so a misplaced one shows where it came from: m[1], row 1
    // of column 0, must end up holding 4.
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<float>(i);
    m.Transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m[4 * c + r], static_cast<float>(4 * r + c));
}

TEST(AlgMatrix, TransformVectorIgnoresTranslationAndOffsetRemovesIt) {
    AlgMatrix m;
    m.Translate(5, 6, 7);
    m.Scale(2, 3, 4);
    // The same input as a point would give (7, 9, 11). With w = 1 throughout, the vector and
    // offset forms agree; the projective matrix below brings in the division.
    expectVector(m.TransformVector(AlgVector(1, 1, 1)), 2, 3, 4);
    expectVector(m.TransformOffset(AlgVector(1, 1, 1)), 2, 3, 4);
    AlgMatrix projective; // w = 2 for every point: the translation is divided too
    projective[15] = 2;
    projective.Translate(4, 0, 0);
    // x is (2 + 4) / 2 = 3. The origin goes to 4 / 2 = 2, and TransformOffset takes that image
    // away, leaving 1.
    expectVector(projective.TransformPoint(AlgVector(2, 2, 2)), 3, 1, 1);
    expectVector(projective.TransformOffset(AlgVector(2, 2, 2)), 1, 1, 1);
}

// ---- VglFrustum
// ----------------------------------------------------------------------------------------------

TEST(VglFrustum, WorldPlanesOfAPerspectiveViewMeetAtTheEye) {
    VglFrustum frustum; // no GL context: starts from identities
    AlgMatrix projection, modelview;
    projection.Frustum(-1, 1, -1, 1, 1, 10);
    modelview.LookAt(AlgVector(3, 2, 20), AlgVector(3, 2, 0), AlgVector(0, 1, 0));
    // Modelview comes first, projection second; both have the same type, so the compiler won't
    // notice a swap.
    frustum.SetMatrices(modelview, projection);
    expectVector(frustum.ApexPoint(), 3, 2, 20, 1e-4f);
    // The near plane faces the scene: the target side is inside, the eye side outside.
    const AlgPlane nearPlane = frustum.GetPlane(4);
    // The plane is evaluated in world coordinates on the line of sight, x = 3 and y = 2. The near
    // plane lies one unit before the eye, at z = 19, so 19.5 is between the two. Only the sign
    // counts, as positive means inside.
    auto side = [&](float z) { return nearPlane.a * 3 + nearPlane.b * 2 + nearPlane.c * z + nearPlane.d; };
    EXPECT_GT(side(0), 0);
    EXPECT_LT(side(19.5f), 0);
}

TEST(VglFrustum, ApexOfTheUnitFrustumIsTheOrigin) {
    VglFrustum frustum;
    AlgMatrix projection;
    projection.Frustum(-1, 1, -1, 1, 1, 10);
    frustum.SetMatrices(AlgMatrix(), projection);
    expectVector(frustum.ApexPoint(), 0, 0, 0, 1e-6f);
}

TEST(VglFrustum, ParallelProjectionHasNoApex) {
    VglFrustum frustum;
    AlgMatrix projection, modelview;
    projection.Ortho(-2, 2, -1, 1, 1, 10);
    modelview.LookAt(AlgVector(3, 4, 5), AlgVector(0, 0, 0), AlgVector(0, 1, 0)); // oblique: rounding in play
    frustum.SetMatrices(modelview, projection);
    // The null vector stands for no apex, but it is also the true apex of an eye at the origin, as
    // in the test above, so the result alone can't tell the two apart.
    expectVector(frustum.ApexPoint(), 0, 0, 0);
    frustum.SetMatrices(AlgMatrix(), projection);
    expectVector(frustum.ApexPoint(), 0, 0, 0);
}

TEST(VglFrustum, PlaneIndexOutOfRangeIsZero) {
    VglFrustum frustum;
    // Valid indexes are 0 to 5; -1 and 6 are the nearest ones outside.
    for (int i : {-1, 6, 100}) {
        const AlgPlane p = frustum.GetPlane(i);
        EXPECT_EQ(p.a, 0);
        EXPECT_EQ(p.b, 0);
        EXPECT_EQ(p.c, 0);
        EXPECT_EQ(p.d, 0);
    }
    // The plane reads -x + 1, which is positive for x below 1, so its normal points into the
    // volume.
    const AlgPlane right = frustum.GetPlane(1); // identity matrices: the canonical plane itself
    EXPECT_EQ(right.a, -1);
    EXPECT_EQ(right.d, 1);
}

} // namespace
