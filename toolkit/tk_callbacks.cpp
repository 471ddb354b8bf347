// tk_callbacks.cpp - registration of named callbacks and the idle action.
#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_description_check.h"

#include <FL/Fl.H>

#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, TkAnyCallback>& table() {
    static std::map<std::string, TkAnyCallback> callbacks;
    return callbacks;
}

bool leaveRequested = false;
bool idleInstalled = false;

void wakeUp(void*) {}

// Runs the idle function while no event waits; a TK_CLOSE result ends the main loop.
void runIdle(void*) {
    const TkAnyCallback* callback = tkFindCallback("IDLE_ACTION");
    const TkIdleCb* fn = callback ? std::get_if<TkIdleCb>(callback) : nullptr;
    if (fn && *fn && (*fn)() == TK_CLOSE) tkRequestLeave();
}

void setIdle(bool on) {
    if (on && !idleInstalled) Fl::add_idle(runIdle);
    if (!on && idleInstalled) Fl::remove_idle(runIdle);
    idleInstalled = on;
}

template <class F>
void store(const char* name, F fn) {
    if (!name) return;
    if (fn)
        table()[name] = fn;
    else
        table().erase(name);
    if (std::strcmp(name, "IDLE_ACTION") == 0) setIdle(fn && std::is_same<F, TkIdleCb>::value);
}

} // namespace

bool tkCallbackFits(const std::string& attribute, const std::string& name) {
    const TkAnyCallback* callback = tkFindCallback(name.c_str());
    return callback && static_cast<int>(callback->index()) == tkActionSignature(attribute);
}

const TkAnyCallback* tkFindCallback(const char* name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

void tkSetFunction(const char* name, TkActionCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, TkKeyCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, TkValueCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, TkSizeCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, TkButtonCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, TkMotionCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, TkWheelCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, TkIdleCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, TkDropCb fn) {
    store(name, fn);
}
void tkSetFunction(const char* name, std::nullptr_t) {
    store(name, static_cast<TkIdleCb>(nullptr));
}

// A due timeout makes the loop's wait return even when nothing else would: an idle function that switched
// itself off before asking to leave leaves FLTK waiting for events with no time limit.
void tkRequestLeave() {
    leaveRequested = true;
    Fl::add_timeout(0.0, wakeUp);
}
bool tkLeaveRequested() {
    return leaveRequested;
}
void tkResetLeave() {
    leaveRequested = false;
}
bool tkIdleActive() {
    return idleInstalled;
}

void tkClearCallbacks() {
    table().clear();
    setIdle(false);
}
