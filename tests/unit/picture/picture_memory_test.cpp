// Pictures drawn when the memory is nearly all taken (in a child process whose address space is bounded just
// above what it holds, so that the test's own process keeps its memory): a raster or cells that cannot be had
// fail the picture, which says so, helper threads that cannot be had only mean fewer threads, and the process
// goes on drawing what fits.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/model_list.h"
#include "picture/model_picture.h"
#include "unit/address_bound.h"
#include "unit/zbuffer/test_scenes.h"

namespace {

// Runs check in a child whose address space may grow by `room` bytes at most; the child's exit status (0 when
// check held, 1 when it did not or threw), or -1 when it was ended by a signal (a crash, or the alarm of a
// hang).
int boundedChild(std::size_t room, bool (*check)()) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        rlimit bound{};
        getrlimit(RLIMIT_AS, &bound);
        bound.rlim_cur = addressSpaceNow() + room;
        setrlimit(RLIMIT_AS, &bound);
        bool held = false;
        try {
            held = check();
        } catch (...) { // an exception out of the drawing is a failure too
        }
        _exit(held ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

SnapshotCamera wholeModel(int width, int height) {
    const double view[3] = {0.6, 1.0, -0.8};
    return fitModelCamera(view, true, 30.0, width, height);
}

// The callers' pixels, taken before the bound, and the picture one thread draws.
std::vector<std::uint32_t> largePixels, smallPixels, oneThreadPixels;

// Whether a thread can be started (its stack takes address space).
bool threadStarts() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

class PictureMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kAddressSpaceBoundable)
            GTEST_SKIP() << "an address-space bound does not mix with the address sanitizer";
    }
    void TearDown() override { clearModel(); }
};

// No room for the raster's depth buffer of a large picture: the picture fails (its pixels are the caller's);
// a small one afterwards is drawn, on fewer threads when no helper can be started.
TEST_F(PictureMemory, APictureWithoutRoomForItsRasterFailsAndASmallOneIsDrawn) {
    buildTown(2000);
    largePixels.assign(4000u * 4000u, 0);
    smallPixels.assign(64 * 48, 0);
    const int status = boundedChild(24u << 20, [] {
        const bool largeFailed =
            renderModelPicture(wholeModel(4000, 4000), 4000, 4000, largePixels.data(), 4) == 0;
        const bool smallDrawn = renderModelPicture(wholeModel(64, 48), 64, 48, smallPixels.data(), 4) == 1;
        return largeFailed && smallDrawn;
    });
    EXPECT_EQ(status, 0) << "-1: the child crashed or hung; 1: a picture did not fail or was not drawn";
}

// No address space for a helper thread's stack: a picture asked of eight threads is drawn on fewer, and is
// the picture one thread draws.
TEST_F(PictureMemory, HelpersThatCannotBeStartedLeaveThePictureOneThreadDraws) {
    buildTown(3000);
    oneThreadPixels.assign(640 * 360, 0);
    ASSERT_EQ(renderModelPicture(wholeModel(640, 360), 640, 360, oneThreadPixels.data(), 1), 1);
    smallPixels.assign(640 * 360, 0);
    const int status = boundedChild(6u << 20, [] {
        const bool drawn = renderModelPicture(wholeModel(640, 360), 640, 360, smallPixels.data(), 8) == 1;
        return drawn && smallPixels == oneThreadPixels && !threadStarts();
    });
    EXPECT_EQ(status, 0) << "-1: the child crashed or hung; 1: the picture failed, differs, or threads start";
}

// A model whose cells do not fit the memory left: the picture fails rather than the process.
TEST_F(PictureMemory, AModelWhoseCellsDoNotFitFailsThePicture) {
    buildTown(1000000);
    smallPixels.assign(64 * 48, 0);
    const int status = boundedChild(
        4u << 20, [] { return renderModelPicture(wholeModel(64, 48), 64, 48, smallPixels.data(), 4) == 0; });
    EXPECT_EQ(status, 0) << "-1: the child crashed or hung; 1: the picture did not fail";
}

} // namespace
