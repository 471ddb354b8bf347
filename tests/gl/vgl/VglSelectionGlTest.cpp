// Selection on Mesa: the pick region and its truncated centre, hit records and their offsets, overflow,
// a hit table larger than 512, picks without a renderer, the up vector of a volume selection, and the
// click-to-pick handler driven through a hub.
//
// The camera is the default one (eye at the origin looking down -z, 45 degrees, near 1, far 1000), so a
// point at (0, 0, -z) lies in the middle of the view.
#include <GL/gl.h>
#include <GL/glu.h>

#include <functional>
#include <string>
#include <vector>

#include "gl/support/osmesa_context.h"
#include "gl/vgl/OsMesaCanvas.h"
#include "unit/vgl/VglRecorders.h"
#include "vgl/VglCamera.h"
#include "vgl/handlers/VglCSelectionHandler.h"
#include "vgl/handlers/VglClosestHitProcessor.h"
#include "vgl/handlers/VglSelection.h"

namespace {

// A renderer running a function, so that each test writes its scene inline.
class Scene : public VglSelectionRenderer {
public:
    explicit Scene(std::function<void()> draw) : draw_(std::move(draw)) {}
    void Render() override {
        ++renders;
        draw_();
    }
    int renders = 0;

private:
    std::function<void()> draw_;
};

// A closest-hit processor that counts its calls.
class CountingProcessor : public VglClosestHitProcessor {
public:
    int ProcessHits(VglSelectionHit* hits, int count) override {
        ++calls;
        lastCount = count;
        return VglClosestHitProcessor::ProcessHits(hits, count);
    }
    int calls = 0;
    int lastCount = -1;
};

void point(float x, float y, float z) {
    glBegin(GL_POINTS);
    glVertex3f(x, y, z);
    glEnd();
}

AlgMatrix glMatrix(GLenum which) {
    AlgMatrix m;
    glGetFloatv(which, m.m);
    return m;
}

class Selection : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(other.Ok()); }

    OsMesaContext other{8, 8};
    VglCamera camera;
};

// ---- Pick region -------------------------------------------------------------------------------------------

TEST_F(Selection, PickCentreIsTheTruncatedPixel) {
    struct Case {
        int width, height;
        float x, y;
        int px, py;
    };
    const Case cases[] = {
        {400, 300, 0.5f, 0.5f, 200, 150},
        {401, 301, 0.99f, 0.99f, 396, 297}, // 396.99 and 297.99 truncated
        {401, 301, 0.0f, 0.0f, 0, 0},
        {401, 301, 1.0f, 1.0f, 401, 301},
    };
    for (const Case& c : cases) {
        OsMesaCanvas canvas(&camera, nullptr, nullptr, c.width, c.height);
        VglSelection selection(&canvas);
        AlgMatrix projection, modelview;
        Scene capture([&] {
            projection = glMatrix(GL_PROJECTION_MATRIX);
            modelview = glMatrix(GL_MODELVIEW_MATRIX);
        });
        selection.Pick(&capture, nullptr, c.x, c.y);

        // expected: gluPickMatrix at the whole pixel, then the camera's projection
        GLint viewport[4] = {0, 0, c.width, c.height};
        AlgMatrix cameraProjection, cameraModelview;
        camera.GetProjection(cameraProjection);
        camera.GetModelview(cameraModelview);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        gluPickMatrix(c.px, c.py, 5, 5, viewport);
        glMultMatrixf(cameraProjection.Data());
        const AlgMatrix expected = glMatrix(GL_PROJECTION_MATRIX);
        glLoadIdentity();
        gluPickMatrix(c.width * c.x, c.height * c.y, 5, 5, viewport);
        glMultMatrixf(cameraProjection.Data());
        const AlgMatrix untruncated = glMatrix(GL_PROJECTION_MATRIX);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);

        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(projection, expected) << name;
        if (c.width * c.x != c.px) {
            EXPECT_NE(projection, untruncated) << name;
        }
        EXPECT_EQ(modelview, cameraModelview) << name;
        GLint v[4];
        glGetIntegerv(GL_VIEWPORT, v);
        EXPECT_EQ(v[2], c.width) << name; // the canvas's viewport was made current
        EXPECT_EQ(v[3], c.height) << name;
    }
}

TEST_F(Selection, MatricesAndModeAreRestoredAfterEachRun) {
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 64, 64);
    canvas.MakeCurrent();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-3, 3, -3, 3, -3, 3);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    const AlgMatrix projection = glMatrix(GL_PROJECTION_MATRIX);
    const AlgMatrix modelview = glMatrix(GL_MODELVIEW_MATRIX);
    Scene scene([] { point(0, 0, -5); });
    VglSelection selection(&canvas);
    selection.Pick(&scene, nullptr, 0.5f, 0.5f);
    selection.SelectAll(&scene, nullptr);
    selection.SelectInVolume(&scene, nullptr, AlgVector(0, 0, 0), AlgVector(0, 0, -1), 1, 1, 10);
    EXPECT_EQ(scene.renders, 3);
    EXPECT_EQ(glMatrix(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(glMatrix(GL_MODELVIEW_MATRIX), modelview);
    GLint mode = 0, renderMode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(renderMode, GL_RENDER);
}

TEST_F(Selection, PickFindsWhatIsUnderThePointAndNothingBeside) {
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 100, 100);
    VglSelection selection(&canvas);
    Scene scene([] { point(0, 0, -5); }); // the middle of the view
    struct Case {
        float x, y;
        int hits;
    };
    const Case cases[] = {{0.5f, 0.5f, 1}, {0.52f, 0.5f, 1}, {0.6f, 0.5f, 0}, {0.5f, 0.2f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(selection.Pick(&scene, nullptr, c.x, c.y), c.hits) << c.x << "," << c.y;
}

TEST_F(Selection, WithoutACanvasThePickUsesTheCurrentViewportAndProjection) {
    glViewport(0, 0, 8, 8);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    VglSelection selection;
    Scene scene([] { point(0.9f, 0.9f, 0); }); // top-right pixel of the 8 x 8 view
    EXPECT_EQ(selection.Pick(&scene, nullptr, 0.95f, 0.95f), 1);
    EXPECT_EQ(selection.Pick(&scene, nullptr, 0.1f, 0.1f), 0);
    EXPECT_EQ(selection.SelectAll(&scene, nullptr), 1); // identity projection: still inside the unit cube
}

// ---- Hit records -------------------------------------------------------------------------------------------

// Records are written when the name stack changes after a hit: [] at -5, [7] at -10, then [7, 8, 9] at -20.
void threeRecords() {
    glInitNames();
    point(0, 0, -5);
    glPushName(7); // writes the record with no names
    point(0, 0, -10);
    glPushName(8); // writes the record with the name 7
    glPushName(9);
    point(0, 0, -20); // written when selection mode ends, with 7, 8, 9
}

TEST_F(Selection, RecordsWithZeroOneAndThreeNamesSitAtOffsetsZeroThreeAndSeven) {
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 64, 64);
    VglSelection selection(&canvas);
    Scene scene(threeRecords);
    CountingProcessor processor;
    EXPECT_EQ(selection.SelectAll(&scene, &processor), 1);
    ASSERT_EQ(processor.lastCount, 3);
    const VglSelectionHit* hits = selection.GetHits();
    const std::uint32_t* buffer = selection.GetBuffer();
    const int expectedNames[3] = {0, 1, 3};
    const int expectedOffset[3] = {0, 3, 7};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(hits[j].nameCount, expectedNames[j]) << "record " << j;
        EXPECT_EQ(hits[j].names, buffer + expectedOffset[j] + 3) << "record " << j;
        EXPECT_EQ(hits[j].minDepth, buffer[expectedOffset[j] + 1]) << "record " << j;
    }
    EXPECT_EQ(hits[1].names[0], 7u);
    EXPECT_EQ(hits[2].names[0], 7u);
    EXPECT_EQ(hits[2].names[2], 9u);
    EXPECT_LT(hits[0].minDepth, hits[1].minDepth); // nearer points have smaller depths
    EXPECT_LT(hits[1].minDepth, hits[2].minDepth);
    ASSERT_NE(processor.GetFound(), nullptr);
    EXPECT_EQ(processor.GetFound()->nameCount, 0); // the nearest is the record at -5
}

TEST_F(Selection, EqualDepthsKeepTheFirstRecord) {
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 64, 64);
    VglSelection selection(&canvas);
    Scene scene([] {
        glInitNames();
        glPushName(1);
        point(0, 0, -5);
        glLoadName(2);
        point(0, 0, -5);
    });
    CountingProcessor processor;
    selection.SelectAll(&scene, &processor);
    ASSERT_EQ(processor.lastCount, 2);
    EXPECT_EQ(selection.GetHits()[0].minDepth, selection.GetHits()[1].minDepth);
    ASSERT_NE(processor.GetFound(), nullptr);
    EXPECT_EQ(processor.GetFound()->names[0], 1u);
}

TEST_F(Selection, WithoutARendererNothingIsHitAndTheProcessorHearsSo) {
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 64, 64);
    VglSelection selection(&canvas);
    CountingProcessor processor;
    Scene scene([] { point(0, 0, -5); });
    selection.Pick(&scene, &processor, 0.5f, 0.5f);
    ASSERT_NE(processor.GetFound(), nullptr);
    EXPECT_EQ(selection.Pick(nullptr, &processor, 0.5f, 0.5f), 0);
    EXPECT_EQ(processor.calls, 2);
    EXPECT_EQ(processor.lastCount, 0);
    EXPECT_EQ(processor.GetFound(), nullptr);
}

TEST_F(Selection, OverflowReturnsNegativeAndLeavesTheProcessorAlone) {
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 64, 64);
    VglSelection selection(&canvas);
    selection.SetBufferSize(4); // room for one record without names, not two
    CountingProcessor processor;
    Scene one([] { point(0, 0, -5); });
    Scene two([] {
        point(0, 0, -5);
        glInitNames(); // writes the first record
        point(0, 0, -6);
    });
    EXPECT_EQ(selection.SelectAll(&one, &processor), 1);
    ASSERT_NE(processor.GetFound(), nullptr);
    const std::uint32_t kept = processor.GetFound()->minDepth;
    EXPECT_LT(selection.SelectAll(&two, &processor), 0);
    EXPECT_EQ(processor.calls, 1); // not called for the overflow
    ASSERT_NE(processor.GetFound(), nullptr);
    EXPECT_EQ(processor.GetFound()->minDepth, kept);
}

TEST_F(Selection, MoreThan512RecordsFitWhenTheBufferDoes) {
    constexpr int kRecords = 1000;
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 64, 64);
    VglSelection selection(&canvas);
    selection.SetBufferSize(3 * kRecords); // exactly the records' size: the hit table must hold them all
    Scene many([] {
        for (int i = 0; i < kRecords; ++i) {
            point(0, 0, -2.0f - 0.01f * static_cast<float>(i));
            glInitNames(); // one record, no names, per point
        }
    });
    CountingProcessor processor;
    EXPECT_EQ(selection.SelectAll(&many, &processor), 1);
    ASSERT_EQ(processor.lastCount, kRecords);
    const VglSelectionHit* hits = selection.GetHits();
    EXPECT_EQ(hits[kRecords - 1].names, selection.GetBuffer() + 3 * kRecords); // one past the last word
    EXPECT_GT(hits[kRecords - 1].minDepth, hits[kRecords - 2].minDepth);
    EXPECT_EQ(processor.GetFound()->minDepth, hits[0].minDepth);
}

// ---- Volume selection --------------------------------------------------------------------------------------

// A box 2 wide (across) and 0.4 high (up), 10 deep, from the origin along dir. With dir along +x the up
// vector is +Z, so (5, 0.8, 0) lies across (inside) and (5, 0, 0.8) lies up (outside). Looking down -z the
// up vector is +Y: (0.8, 0, -5) is across and (0, 0.8, -5) is up.
TEST_F(Selection, VolumeSelectionUsesZUpUnlessLookingAlongZ) {
    struct Case {
        const char* name;
        AlgVector dir, point;
        int hits;
    };
    const Case cases[] = {
        {"along +x, across", {1, 0, 0}, {5, 0.8f, 0}, 1},
        {"along +x, above", {1, 0, 0}, {5, 0, 0.8f}, 0},
        {"down -z, across", {0, 0, -1}, {0.8f, 0, -5}, 1},
        {"down -z, above", {0, 0, -1}, {0, 0.8f, -5}, 0},
        {"along +x, beyond depth", {1, 0, 0}, {11, 0, 0}, 0},
        {"along +x, behind", {1, 0, 0}, {-1, 0, 0}, 0},
    };
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 64, 64);
    VglSelection selection(&canvas);
    for (const Case& c : cases) {
        Scene scene([&] { point(c.point.x, c.point.y, c.point.z); });
        EXPECT_EQ(selection.SelectInVolume(&scene, nullptr, AlgVector(0, 0, 0), c.dir, 1.0f, 0.2f, 10.0f),
                  c.hits)
            << c.name;
    }
    CountingProcessor processor;
    Scene scene([] { point(0, 0, -5); });
    EXPECT_EQ(selection.SelectInVolume(&scene, &processor, AlgVector(0, 0, 0), AlgVector(0, 0, 0), 1, 1, 10),
              0);
    EXPECT_EQ(scene.renders, 0); // no direction: nothing is selected
    EXPECT_EQ(processor.calls, 0);
}

// ---- The click-to-pick handler -----------------------------------------------------------------------------

struct Picked {
    int calls = 0;
    int count = -1;
    int name = -1;
    static int Record(VglSelectionHit* hits, int count, void* data) {
        auto* self = static_cast<Picked*>(data);
        ++self->calls;
        self->count = count;
        self->name = count > 0 && hits[0].nameCount > 0 ? static_cast<int>(hits[0].names[0]) : -1;
        return count;
    }
};

void namedPointInTheMiddle(void*) {
    glInitNames();
    glPushName(42);
    point(0, 0, -5);
}

TEST_F(Selection, LeftPressPicksThereAndOtherButtonsDoNot) {
    RecordingNotifier hub;
    OsMesaCanvas canvas(&camera, &hub, nullptr, 100, 100);
    VglCSelectionHandler handler(&canvas, 512, 5.0, 5.0);
    EXPECT_STREQ(handler.GetClassName(), "VglCSelectionHandler");
    EXPECT_EQ(handler.GetPickX(), -1.0f);
    canvas.AddHandler(&handler, -1);
    handler.SetRenderFunc(namedPointInTheMiddle, nullptr);
    Picked picked;
    handler.SetCallback(Picked::Record, &picked);

    hub.ButtonEvent(3, 1, 0.5f, 0.5f, 0, 0); // right press: no pick
    hub.ButtonEvent(3, 0, 0.5f, 0.5f, 0, 0);
    EXPECT_EQ(picked.calls, 0);
    hub.ButtonEvent(1, 1, 0.5f, 0.5f, 0, 0);
    EXPECT_EQ(picked.calls, 1);
    EXPECT_EQ(picked.count, 1);
    EXPECT_EQ(picked.name, 42);
    hub.ButtonEvent(1, 0, 0.5f, 0.5f, 0, 0); // release: no pick
    hub.ButtonEvent(1, 1, 0.1f, 0.9f, 0, 0); // away from the point
    EXPECT_EQ(picked.calls, 2);
    EXPECT_EQ(picked.count, 0);
    EXPECT_EQ(handler.GetPickX(), 0.1f);
    EXPECT_EQ(handler.GetPickY(), 0.9f);
    hub.ButtonEvent(1, 0, 0.1f, 0.9f, 0, 0);

    handler.SetCallback(nullptr, nullptr); // without a callback the pick happens and is discarded
    hub.ButtonEvent(1, 1, 0.3f, 0.4f, 0, 0);
    EXPECT_EQ(picked.calls, 2);
    EXPECT_EQ(handler.GetPickX(), 0.3f);
    EXPECT_EQ(handler.GetPickY(), 0.4f);
    EXPECT_EQ(handler.Pick(0.5f, 0.5f), 0);
    hub.RemoveAllHandlers();
}

TEST_F(Selection, HandlerRunsWithAGivenRendererThroughItsOwnProcessing) {
    OsMesaCanvas canvas(&camera, nullptr, nullptr, 100, 100);
    VglCSelectionHandler handler(&canvas, 512, 5.0, 5.0);
    Picked picked;
    handler.SetCallback(Picked::Record, &picked);
    Scene scene([] { namedPointInTheMiddle(nullptr); });
    EXPECT_EQ(handler.Pick(0.5f, 0.5f), 0); // no renderer of its own yet: nothing hit
    EXPECT_EQ(handler.Pick(0.5f, 0.5f, &scene), 1);
    EXPECT_EQ(handler.SelectAll(&scene), 1);
    EXPECT_EQ(handler.SelectInVolume(&scene, AlgVector(0, 0, 0), AlgVector(0, 0, -1), 1, 1, 10), 1);
    EXPECT_EQ(picked.name, 42);
    handler.SetRenderer(&scene);
    EXPECT_EQ(handler.SelectAll(), 1);
    EXPECT_EQ(handler.SelectInVolume(AlgVector(0, 0, 0), AlgVector(0, 0, 1), 1, 1, 10), 0); // looking away
    EXPECT_EQ(picked.calls, 6);
}

} // namespace
