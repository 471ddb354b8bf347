// tk_callbacks.h - the table of named callbacks and the calls that elements make through it.
//
// Each name holds one function with its signature as a tag. An element calls the function named by one of its
// attributes only when the registered signature is the one that attribute calls with: a name registered with
// another signature is skipped, never cast. Names are looked up at every call, so an attribute or a function
// set after mapping takes effect at the next event.
#pragma once

#include "toolkit/toolkit.h"

#include <string>
#include <variant>

using TkAnyCallback = std::variant<std::monostate, TkActionCb, TkKeyCb, TkValueCb, TkSizeCb, TkButtonCb,
                                   TkMotionCb, TkWheelCb, TkIdleCb, TkDropCb>;

const TkAnyCallback* tkFindCallback(const char* name); // null when nothing is registered under the name
void tkRequestLeave();   // the running main loop returns as soon as the current callback is done
bool tkLeaveRequested(); // a leave was asked for since the main loop started
void tkResetLeave();     // tkMainLoop starts with no leave pending
bool tkIdleActive();     // an idle action is registered (it runs whenever no event waits)
void tkLoopTurn();       // one turn of an event loop: runs the idle action, or else waits for an event

// The function of signature F named by the element's attribute, or null.
template <class F>
F tkCallbackOf(TkElement* element, const char* attribute) {
    const char* name = element ? tkGetAttribute(element, attribute) : nullptr;
    const TkAnyCallback* callback = name ? tkFindCallback(name) : nullptr;
    if (!callback) return nullptr;
    const F* fn = std::get_if<F>(callback);
    return fn ? *fn : nullptr;
}

// Calls the element's attribute callback with the arguments; TK_DEFAULT when there is none. A TK_CLOSE result
// also asks the main loop to end.
template <class F, class... Args>
int tkCall(TkElement* element, const char* attribute, Args... args) {
    F fn = tkCallbackOf<F>(element, attribute);
    if (!fn) return TK_DEFAULT;
    int result = fn(element, args...);
    if (result == TK_CLOSE) tkRequestLeave();
    return result;
}

void tkClearCallbacks(); // forgets every name and switches the idle action off
// Whether the name is registered with the signature the action attribute calls it with (tkCall would call
// it); false for an attribute that names no callback.
bool tkCallbackFits(const std::string& attribute, const std::string& name);
