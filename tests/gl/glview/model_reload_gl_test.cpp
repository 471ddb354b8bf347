// Reloading the shown model from its changed file: the new model replaces the old one only when it reads
// completely and can be fitted; the view (camera box, projection) is never touched; the selection keeps its
// place in the list when the new model has a primitive there.
#include <string>
#include <vector>

#include "gl/glview/view_canvas_rig.h"
#include "glview/model_loading.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "unit/model/stream_text.h"

namespace {

// Three primitives: a quadrilateral 10 x 8, a circle, a quadrilateral; modelSize 10.
const char* const kShown = "%CREATE.BACK 1\n%SET.GEOM 0 0 10 0 10 8 0 8\n%CREATE.BACK 2\n%SET.GEOM 3 3 1\n"
                           "%CREATE.BACK 1\n%SET.GEOM 1 1 2 1 2 2 1 2\n%END\n";

std::vector<Prm*> primitives() {
    std::vector<Prm*> list;
    for (Prm& p : modelPrms())
        list.push_back(&p);
    return list;
}

struct ReloadCase {
    const char* name;
    std::string text;       // the file's new content
    int selectedBefore;     // index of the selection before the reload, -1 for none
    int result;             // reloadModel's
    std::vector<int> kinds; // the model after it, front to back
    int selectedAfter;      // index, -1 for none
    double size;            // modelSize after it
    const char* failure;    // a substring of the fault's reason, "" after a success
};

const ReloadCase kCases[] = {
    {"SelectionKeepsItsPlace",
     "%CREATE.BACK 2\n%SET.GEOM 0 0 20\n%CREATE.BACK 2\n%SET.GEOM 5 5 1\n%END\n",
     1,
     1,
     {PRM_CIRCLE, PRM_CIRCLE},
     1,
     40,
     ""},
    {"SelectionBeyondTheNewModelGoes",
     "%CREATE.BACK 1\n%SET.GEOM 0 0 6 0 6 6 0 6\n%END\n",
     2,
     1,
     {PRM_QUAD},
     -1,
     6,
     ""},
    {"NoSelectionStaysNone", kShown, -1, 1, {PRM_QUAD, PRM_CIRCLE, PRM_QUAD}, -1, 10, ""},
    {"EmptyModelReads", "%END\n", 0, 1, {}, -1, 10, ""},
    {"FailingCommandKeepsTheOldModel",
     "%CREATE.BACK 2\n%SET.GEOM 0 0 20\n%CREATE.BACK 7\n%END\n",
     1,
     0,
     {PRM_QUAD, PRM_CIRCLE, PRM_QUAD},
     1,
     10,
     "CREATE.BACK needs the kind"},
    {"HalfWrittenFileKeepsTheOldModel",
     "%CREATE.BACK 2\n%SET.GEOM 0 0 20\n%CREATE.BA",
     2,
     0,
     {PRM_QUAD, PRM_CIRCLE, PRM_QUAD},
     2,
     10,
     "the file ends before %END"},
    {"UnfittableModelKeepsTheOldModel",
     "%CREATE.BACK 2\n%SET.GEOM 5 5 0\n%END\n",
     0,
     0,
     {PRM_QUAD, PRM_CIRCLE, PRM_QUAD},
     0,
     10,
     "the model has no extent"},
};

class ReloadModel : public ::testing::TestWithParam<ReloadCase> {
protected:
    ViewCanvasRig rig;
};

TEST_P(ReloadModel, ReplacesOnlyAWholeModelAndLeavesTheView) {
    const ReloadCase& c = GetParam();
    StreamText shown(kShown);
    testing::internal::CaptureStdout(); // the reader's console message for a file that ends too soon
    ASSERT_TRUE(loadModel(shown.stream(), rig.canvas).ok());
    const std::vector<Prm*> before = primitives();
    selectedPrm = c.selectedBefore < 0 ? nullptr : before[c.selectedBefore];
    modelListValid = 1;
    const AlgVector low = rig.camera->GetBoxCorner(0), high = rig.camera->GetBoxCorner(6);
    rig.camera->TurnView(30.0f, 0.0f, 1.0f, 0.0f); // the user turned the model
    AlgMatrix projection;
    rig.camera->GetProjection(projection);
    const AlgMatrix transform = rig.camera->GetTransform();

    StreamText changed(c.text);
    const ModelFault fault = reloadModel(changed.stream());
    EXPECT_EQ(fault.ok() ? 1 : 0, c.result);
    testing::internal::GetCapturedStdout();

    const std::vector<Prm*> after = primitives();
    std::vector<int> kinds;
    for (Prm* p : after)
        kinds.push_back(p->kind);
    EXPECT_EQ(kinds, c.kinds);
    if (c.result == 0) {
        EXPECT_EQ(after, before); // the very same primitives, none half-read among them
    }
    EXPECT_EQ(selectedPrm, c.selectedAfter < 0 ? nullptr : after[c.selectedAfter]);
    EXPECT_EQ(modelSize, c.size);
    EXPECT_EQ(modelListValid, c.result ? 0 : 1); // a new model needs a new display list
    EXPECT_NE(fault.reason.find(c.failure), std::string::npos) << fault.reason;
    if (c.result) {
        EXPECT_EQ(fault.reason, "");
    }
    EXPECT_EQ(rig.camera->GetBoxCorner(0), low); // the view is the one the user had
    EXPECT_EQ(rig.camera->GetBoxCorner(6), high);
    AlgMatrix projectionAfter;
    rig.camera->GetProjection(projectionAfter);
    EXPECT_EQ(projectionAfter, projection);
    EXPECT_EQ(rig.camera->GetTransform(), transform);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReloadModel, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
