// demo_log.cpp - the demo's event log (see demo_log.h).
#include "examples/vgl_demo/demo_log.h"

#include <cstdarg>
#include <cstdio>

#include "vgl/VglCamera.h"
#include "vgl/VglCanvas.h"
#include "vgl/VglNotifier.h"
#include "vgl/handlers/VglCSelectionHandler.h"

namespace {

int flag(bool on) {
    return on ? 1 : 0;
}

// The data pointer must be the canvas that InstallLog registered. Shift and ctrl are not among the
// arguments, so they are read from the canvas's notifier.
void onKey(int key, int pressed, float x, float y, void* data) {
    VglNotifier* hub = static_cast<VglCanvas*>(data)->GetNotifier();
    Say("key %d %d %.4f %.4f shift %d ctrl %d", key, pressed, x, y, flag(hub->GetShiftDown()),
        flag(hub->GetCtrlDown()));
}

void onButton(int button, int pressed, float x, float y, void* data) {
    VglNotifier* hub = static_cast<VglCanvas*>(data)->GetNotifier();
    Say("button %d %d %.4f %.4f shift %d ctrl %d", button, pressed, x, y, flag(hub->GetShiftDown()),
        flag(hub->GetCtrlDown()));
}

void onMotion(int button, float x, float y, void* data) {
    VglNotifier* hub = static_cast<VglCanvas*>(data)->GetNotifier();
    Say("motion %d %.4f %.4f last %.4f %.4f", button, x, y, hub->GetLastX(), hub->GetLastY());
}

void onEnterLeave(int entered, void*) {
    Say(entered ? "enter" : "leave");
}

void onWheel(float delta, float x, float y, void* data) {
    VglNotifier* hub = static_cast<VglCanvas*>(data)->GetNotifier();
    Say("wheel %.4f %.4f %.4f shift %d ctrl %d", delta, x, y, flag(hub->GetShiftDown()),
        flag(hub->GetCtrlDown()));
}

void onReshape(int width, int height, void* data) {
    Say("reshape %d %d aspect %.4f", width, height, static_cast<VglCanvas*>(data)->GetCamera()->GetAspect());
}

// Logs the hit count and the last name of the hit with the smallest minDepth; on a tie the earlier
// hit stays, because the comparison is strict. The hits are left unchanged and count is returned.
int onPick(VglSelectionHit* hits, int count, void*) {
    int nearest = 0;
    for (int i = 1; i < count; ++i)
        if (hits[i].minDepth < hits[nearest].minDepth) nearest = i;
    // Testing count first keeps hits[0] from being read when nothing was hit; the line then ends
    // in 0, as it does for a hit without names.
    const bool named = count > 0 && hits[nearest].nameCount > 0;
    Say("pick %d %u", count,
        named ? static_cast<unsigned>(hits[nearest].names[hits[nearest].nameCount - 1]) : 0u);
    return count;
}

} // namespace

// Arguments must match the format as for printf. The flush after each line makes it reach a pipe
// or file at once, not when the buffer fills.
void Say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
    std::fflush(stdout);
}

// The canvas is passed as its own callback data, which the handlers cast back to VglCanvas, so it
// must outlive their use. onPick ignores its data, hence the null.
void InstallLog(VglCanvas* canvas, VglCSelectionHandler* picker) {
    canvas->SetKeyboardFunc(onKey, canvas);
    canvas->SetMouseButtonFunc(onButton, canvas);
    canvas->SetMouseMotionFunc(onMotion, canvas);
    canvas->SetEnterLeaveFunc(onEnterLeave, canvas);
    canvas->SetWheelFunc(onWheel, canvas);
    canvas->SetReshapeFunc(onReshape, canvas);
    picker->SetCallback(onPick, nullptr);
}
