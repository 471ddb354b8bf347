// VglNotifier.cpp - handler dispatch, input state and idle tasks of the event hub (see VglNotifier.h).
//
// Deferred handler changes. While iterationDepth > 0 the handler list is walked in place and must not
// change, so AddHandler appends to pendingAdditions and RemoveHandler to pendingRemovals; a removed handler
// is still offered the rest of the current event. When the outermost iteration ends, the removals are applied
// (each with OnDeactivate) and then the additions (each with OnActivate). A handler removed and added again
// within one iteration simply stays where it was.
#include "vgl/VglNotifier.h"

#include "vgl/VglKeys.h"

#include <cstdio>
#include <cstring>

#include "vgl/handlers/VglHandler.h"

namespace {

const char* const kPositionalAddMessage =
    "VGL: AddHandler was called with at != -1 during a handler list iteration.\n";

} // namespace

VglNotifier::VglNotifier(void* el) : element(el) {
    DsPList<VglNotifier>& all = GetAll();
    if (!all.Contains(this)) all.InsertAt(0, this);
}

// The subclass is gone by now, so tasks still held are dropped without IdleTaskRemoved (a subclass that
// counts them has called Shutdown already).
VglNotifier::~VglNotifier() {
    if (destroyedDuringIdle) *destroyedDuringIdle = true;
    shutDown = true;
    idleTasks.Clear();
    pendingIdleTasks.Clear();
    GetAll().Remove(this);
    RemoveAllHandlers();
}

void VglNotifier::Shutdown() {
    shutDown = true;
    Idle task;
    while (idleTasks.TakeHead(task))
        IdleTaskRemoved();
    while (pendingIdleTasks.TakeHead(task))
        IdleTaskRemoved();
    GetAll().Remove(this);
    RemoveAllHandlers();
}

// ---- Handler list ----------------------------------------------------------------------------------------

bool VglNotifier::AddHandler(VglHandler* handler, int at) {
    if (!handler || handler->notifier) return false; // already attached somewhere
    if (iterationDepth > 0) {
        if (at >= 0) {
            std::fputs(kPositionalAddMessage, stdout);
            return false;
        }
        handler->notifier = this;
        if (pendingRemovals.Remove(handler)) return true; // removal cancelled: it never left the list
        pendingAdditions.Append(handler);
        return true;
    }
    if (at < 0)
        handlers.Append(handler);
    else
        handlers.InsertAt(at, handler);
    handler->notifier = this;
    handler->OnActivate();
    return true;
}

bool VglNotifier::RemoveHandler(VglHandler* handler) {
    if (!handler) return false;
    if (iterationDepth > 0) {
        if (handler->notifier != this) return false; // not ours, or already pending removal
        handler->notifier = nullptr;
        if (!pendingAdditions.Remove(handler)) pendingRemovals.Append(handler);
        return true;
    }
    if (!handlers.Remove(handler)) return false;
    handler->OnDeactivate();
    handler->notifier = nullptr;
    return true;
}

void VglNotifier::RemoveAllHandlers() {
    if (iterationDepth > 0) {
        for (auto* node = handlers.Head(); node; node = node->next)
            RemoveHandler(node->element);
        VglHandler* handler;
        while (pendingAdditions.TakeHead(handler))
            handler->notifier = nullptr;
        return;
    }
    VglHandler* handler;
    while (handlers.TakeHead(handler)) {
        handler->OnDeactivate();
        handler->notifier = nullptr;
    }
}

void VglNotifier::EndIteration() {
    if (--iterationDepth == 0) ApplyDeferredChanges();
}

// A deferred removal runs OnDeactivate with the handler still pointing at this hub, as a direct one does.
void VglNotifier::ApplyDeferredChanges() {
    VglHandler* handler;
    while (pendingRemovals.TakeHead(handler)) {
        if (!handlers.Remove(handler)) continue;
        const bool detached = handler->notifier == nullptr;
        if (detached) handler->notifier = this;
        handler->OnDeactivate();
        if (detached) handler->notifier = nullptr;
    }
    while (pendingAdditions.TakeHead(handler)) {
        handlers.Append(handler);
        handler->OnActivate();
    }
}

template <class Offer>
void VglNotifier::Iterate(Offer offer) {
    BeginIteration();
    for (auto* node = handlers.Head(); node; node = node->next) {
        VglHandler* handler = node->element;
        if (!handler->IsActive()) continue;
        if (offer(handler) == 0) break; // consumed
    }
    EndIteration();
}

// ---- Input events ----------------------------------------------------------------------------------------

void VglNotifier::UpdateLastPosition(float x, float y) {
    if (pendingPointer) {
        lastX = pendingX;
        lastY = pendingY;
        pendingPointer = false;
    } else {
        lastX = x;
        lastY = y;
    }
}

void VglNotifier::KeyEvent(int key, int pressed, float x, float y, int ctrl, int shift) {
    if (x == -1.0f) { // key events come without a position: report the last one
        x = lastX;
        y = lastY;
    }
    const bool inTable = key >= 0 && key < kKeyCount; // other codes are dispatched but not recorded
    if (pressed == 1) {
        if (inTable) keyState[key] = 1;
        ctrlDown = ctrl != 0;
        shiftDown = shift != 0;
    } else if (inTable) {
        keyState[key] = 0;
    }
    Iterate([&](VglHandler* h) { return h->OnKey(key, pressed, x, y); });
    if (keyboardFunc) keyboardFunc(key, pressed, x, y, keyboardData);
    if (pendingPointer) {
        lastX = pendingX;
        lastY = pendingY;
        pendingPointer = false;
    }
}

// Left and right held together act as the middle button. A release reports the button that was held and
// is not dispatched when none was, so after a chord the second release goes unreported.
void VglNotifier::ButtonEvent(int b, int pressed, float x, float y, int ctrl, int shift) {
    if (pressed == 1) {
        const bool chord = (b == VGL_BUTTON_LEFT && button == VGL_BUTTON_RIGHT) ||
                           (b == VGL_BUTTON_RIGHT && button == VGL_BUTTON_LEFT);
        button = chord ? VGL_BUTTON_MIDDLE : b;
        pressX = x;
        pressY = y;
        ctrlDown = ctrl != 0;
        shiftDown = shift != 0;
    }
    const int held = button;
    if (pressed == 0) button = VGL_BUTTON_NONE;
    if (held != VGL_BUTTON_NONE) {
        Iterate([&](VglHandler* h) { return h->OnMouseButton(held, pressed, x, y); });
        if (buttonFunc) buttonFunc(held, pressed, x, y, buttonData);
    }
    UpdateLastPosition(x, y);
}

void VglNotifier::MotionEvent(float x, float y, int ctrl, int shift) {
    if (ctrl != -1) ctrlDown = ctrl != 0;
    if (shift != -1) shiftDown = shift != 0;
    if (x == lastX && y == lastY) return; // no motion
    const int held = button;
    Iterate([&](VglHandler* h) { return h->OnMouseMotion(held, x, y); });
    if (motionFunc) motionFunc(held, x, y, motionData);
    UpdateLastPosition(x, y);
}

void VglNotifier::EnterLeaveEvent(int entered) {
    ClearKeys();
    Iterate([&](VglHandler* h) { return h->OnEnterLeave(entered); });
    if (enterLeaveFunc) enterLeaveFunc(entered, enterLeaveData);
}

void VglNotifier::WheelEvent(float delta, float x, float y, int ctrl, int shift) {
    ctrlDown = ctrl != 0;
    shiftDown = shift != 0;
    Iterate([&](VglHandler* h) { return h->OnWheel(delta, x, y); });
    if (wheelFunc) wheelFunc(delta, x, y, wheelData);
}

void VglNotifier::SetPendingPointer(float x, float y) {
    pendingX = x;
    pendingY = y;
    pendingPointer = true;
}

void VglNotifier::ClearKeys() {
    std::memset(keyState, 0, sizeof keyState);
}

// ---- Redraw phases ---------------------------------------------------------------------------------------

void VglNotifier::BeginRedraw() {
    Iterate([](VglHandler* h) { return h->OnPreRedraw(); });
}

void VglNotifier::RedrawHook() {
    Iterate([](VglHandler* h) { return h->OnRedraw(); });
}

void VglNotifier::EndRedraw() {
    Iterate([](VglHandler* h) { return h->OnPostRedraw(); });
}

// ---- Application callbacks -------------------------------------------------------------------------------

void VglNotifier::SetKeyboardFunc(VglKeyboardFunc func, void* data) {
    keyboardFunc = func;
    keyboardData = data;
}

void VglNotifier::SetMouseButtonFunc(VglMouseButtonFunc func, void* data) {
    buttonFunc = func;
    buttonData = data;
}

void VglNotifier::SetMouseMotionFunc(VglMouseMotionFunc func, void* data) {
    motionFunc = func;
    motionData = data;
}

void VglNotifier::SetEnterLeaveFunc(VglEnterLeaveFunc func, void* data) {
    enterLeaveFunc = func;
    enterLeaveData = data;
}

void VglNotifier::SetWheelFunc(VglWheelFunc func, void* data) {
    wheelFunc = func;
    wheelData = data;
}
