// The pieces of selection that need no OpenGL: the closest-hit rule, the up vector of a volume selection,
// the sizes of the buffer and hit table, and the transform-centre link.
#include <gtest/gtest.h>

#include <vector>

#include "vgl/handlers/VglClosestHitProcessor.h"
#include "vgl/handlers/VglSelection.h"
#include "vgl/handlers/VglTransformCenter.h"

namespace {

// Each record carries its own index in nameCount and minDepth + 7 in maxDepth, so a test can tell
// which record was kept even when depths tie. The sum is 32-bit unsigned and may wrap: 0xFFFFFFFE
// + 7 gives 5. The expected value below is computed the same way, so the comparison still holds.
std::vector<VglSelectionHit> hitsWithDepths(const std::vector<std::uint32_t>& depths) {
    std::vector<VglSelectionHit> hits(depths.size());
    for (size_t i = 0; i < depths.size(); ++i) {
        hits[i].minDepth = depths[i];
        hits[i].maxDepth = depths[i] + 7;
        hits[i].nameCount = static_cast<int>(i);
    }
    return hits;
}

TEST(VglClosestHitProcessor, KeepsTheSmallestMinimumDepth) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> depths;
        int expected; // index of the kept hit, -1 for none
    };
    // With depths {200, 100, 100}, records 1 and 2 differ only in nameCount, so expecting index 1
    // pins the tie rule. In the 2^31 row a signed comparison would take 0x80000000 for a negative
    // number and keep index 0 instead.
    const Case cases[] = {
        {"no hits", {}, -1},
        {"one hit", {100}, 0},
        {"nearest in the middle", {300, 100, 200}, 1},
        {"ties keep the first", {200, 100, 100}, 1},
        {"unsigned: above 2^31 is far", {0x80000000u, 0x7FFFFFFFu}, 1},
        {"depth 0 is the nearest possible", {5, 0}, 1},
        {"a hit on the far plane is never kept", {0xFFFFFFFFu}, -1},
        {"far plane beside a real hit", {0xFFFFFFFFu, 0xFFFFFFFEu}, 1},
    };
    for (const Case& c : cases) {
        std::vector<VglSelectionHit> hits = hitsWithDepths(c.depths);
        VglClosestHitProcessor processor;
        // For the empty row data() may be null, so the count of 0 has to be enough to stop any
        // read.
        const int result = processor.ProcessHits(hits.data(), static_cast<int>(hits.size()));
        if (c.expected < 0) {
            EXPECT_EQ(result, 0) << c.name;
            EXPECT_EQ(processor.GetFound(), nullptr) << c.name;
            continue;
        }
        EXPECT_EQ(result, 1) << c.name;
        // An assertion rather than an expectation, because the checks after it dereference the
        // pointer. A failure here ends the whole test, and the remaining rows do not run.
        ASSERT_NE(processor.GetFound(), nullptr) << c.name;
        EXPECT_EQ(processor.GetFound()->minDepth, c.depths[c.expected]) << c.name;
        EXPECT_EQ(processor.GetFound()->maxDepth, c.depths[c.expected] + 7) << c.name;
        EXPECT_EQ(processor.GetFound()->nameCount, c.expected)
            << c.name; // the record itself, not a neighbour
    }
}

TEST(VglClosestHitProcessor, ANewSearchWithoutHitsForgetsTheOldOne) {
    std::vector<VglSelectionHit> hits = hitsWithDepths({10});
    VglClosestHitProcessor processor;
    processor.ProcessHits(hits.data(), 1);
    ASSERT_NE(processor.GetFound(), nullptr);
    // The pointer still leads to a valid record, so only the count of 0 says that there is nothing
    // to find.
    processor.ProcessHits(hits.data(), 0);
    EXPECT_EQ(processor.GetFound(), nullptr);
}

TEST(VglSelection, UpVectorOfAVolumeIsZOrElseY) {
    struct Case {
        const char* name;
        AlgVector dir, up; // up after normalising
    };
    // Slanted row: the unit direction is (0.707, 0, 0.707), and Z less its part along it is (-0.5,
    // 0, 0.5), which normalises to the expected vector. Along z nothing of Z is left across the
    // view, hence Y.
    const Case cases[] = {
        {"looking down -z: +Y", {0, 0, -1}, {0, 1, 0}},
        {"looking up +z: +Y", {0, 0, 3}, {0, 1, 0}},
        {"looking along +x: +Z", {1, 0, 0}, {0, 0, 1}},
        {"looking along -y: +Z", {0, -2, 0}, {0, 0, 1}},
        {"slanted: the part of Z across the view", {1, 0, 1}, {-0.70710677f, 0, 0.70710677f}},
    };
    for (const Case& c : cases) {
        AlgVector up = VglSelection::VolumeUp(c.dir);
        up.Normalize();
        EXPECT_NEAR(up.x, c.up.x, 1e-6) << c.name;
        EXPECT_NEAR(up.y, c.up.y, 1e-6) << c.name;
        EXPECT_NEAR(up.z, c.up.z, 1e-6) << c.name;
    }
    // A zero direction yields exactly zero, so it is compared directly, without normalising.
    const AlgVector none = VglSelection::VolumeUp(AlgVector(0, 0, 0));
    EXPECT_EQ(none, AlgVector(0, 0, 0));
}

TEST(VglSelection, HitTableAlwaysHoldsEveryRecordTheBufferCan) {
    struct Case {
        int words;
        int bufferSize, hitCapacity;
    };
    // A selection record takes at least three words (name count, minimum and maximum depth), so
    // 1539 words can hold 513 records; the table never goes below 512. The rows share one object
    // and their order matters: 0 and -5 expect a size of 3 because the row before them left it
    // there.
    const Case cases[] = {{512, 512, 512}, {1536, 1536, 512}, {1539, 1539, 513}, {6000, 6000, 2000},
                          {3, 3, 512},     {0, 3, 512},       {-5, 3, 512}}; // below 1: refused, kept
    VglSelection selection;
    EXPECT_EQ(selection.GetBufferSize(), 512);
    EXPECT_EQ(selection.GetPickWidth(), 5.0);
    EXPECT_EQ(selection.GetPickHeight(), 5.0);
    for (const Case& c : cases) {
        selection.SetBufferSize(c.words);
        EXPECT_EQ(selection.GetBufferSize(), c.bufferSize) << c.words;
        EXPECT_EQ(selection.GetHitCapacity(), c.hitCapacity) << c.words;
        EXPECT_GE(selection.GetHitCapacity() * 3, selection.GetBufferSize()) << c.words;
    }
}

// ---- Transform-centre link ---------------------------------------------------------------------------------

class CountedSpecifier : public VglTransformCenterSpecifier {
public:
    // The counter belongs to the test and must outlive the specifier, whose destructor writes to
    // it.
    explicit CountedSpecifier(int* deletions) : deleted(deletions) {}
    ~CountedSpecifier() override { ++*deleted; }
    int UpdateCenter() override { return 1; }
    void GetCenter(float* x, float* y, float* z) override { *x = *y = *z = 0; }
    void SetCenter(float, float, float) override {}

private:
    int* deleted;
};

TEST(VglTransformCenter, AttachingReplacesAnOwnedSpecifierAndIsNeverOwned) {
    int deletions = 0;
    auto* owned = new CountedSpecifier(&deletions);
    // Declared outside the inner block so that it outlives the user. Its own destructor runs after
    // the last check, so a count of 1 there stands for the owned specifier alone.
    CountedSpecifier attached(&deletions);
    {
        VglTransformCenterUser user;
        EXPECT_EQ(user.GetSpecifier(), nullptr);
        EXPECT_FALSE(user.OwnsSpecifier());
        user.SetSpecifier(owned, true);
        attached.AttachTo(&user);
        EXPECT_EQ(deletions, 1); // the owned one went
        EXPECT_EQ(user.GetSpecifier(), &attached);
        EXPECT_FALSE(user.OwnsSpecifier());
    }
    EXPECT_EQ(deletions, 1); // the user did not delete the attached specifier
}

TEST(VglTransformCenter, AnOwnedSpecifierAttachedAgainSurvivesAndTheUserDeletesOwnedOnes) {
    int deletions = 0;
    {
        VglTransformCenterUser user;
        auto* specifier = new CountedSpecifier(&deletions);
        user.SetSpecifier(specifier, true);
        // Deleting the old specifier without comparing pointers would leave the user holding a
        // freed object; the count would then be 1 here.
        user.SetSpecifier(specifier, true); // the same one again: not deleted
        EXPECT_EQ(deletions, 0);
        specifier->AttachTo(&user); // now attached, so no longer owned...
        EXPECT_EQ(deletions, 0);
        EXPECT_FALSE(user.OwnsSpecifier());
        // After AttachTo nobody owns the heap object, so without this call it would leak and the
        // final count would stay 0.
        user.SetSpecifier(specifier, true); // ...and owned again, for the user to delete
    }
    EXPECT_EQ(deletions, 1);
}

} // namespace
