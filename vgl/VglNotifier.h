// VglNotifier.h - the event hub of a canvas: handler list, input state, application callbacks, idle tasks.
//
// The hub offers every input event and redraw phase to the active handlers in list order, stopping at the
// first that returns 0, and then calls the application's callback for the event (whether or not a handler
// consumed it). It keeps the input state the handlers read: modifier keys, the button held, the press and
// previous pointer positions and a table of held keys. It knows nothing of the GUI toolkit: a toolkit
// subclass feeds it events and implements IdleTaskAdded / IdleTaskRemoved to switch its idle action on and
// off.
//
// Re-entrancy: a handler or callback may add or remove handlers while the hub iterates its list; the change
// is deferred until the outermost iteration ends. Idle tasks added while the idle pass runs wait in a second
// list until the pass is over. Everything runs on the one GUI thread.
//
// Idle task modes (VglCallbacks.h): VGL_IDLE_FINISHED (dropped at the end of the idle pass), VGL_IDLE_ONCE,
// VGL_IDLE_UNTIL_INPUT (every pass until the next key or button press on this canvas), and VGL_IDLE_REPEAT or
// any larger value (every pass until removed). Equal tasks (same function and data) are merged into one, with
// the larger mode, which is what makes redraw requests coalesce.
//
// All hubs stand in one process-wide list, newest first. A subclass that implements the idle notifications
// calls Shutdown() in its own destructor, so that they still reach it while the tasks are released.
//
// Deleting a hub: an idle task may delete its own hub (the pass stops at once), and an event or idle task may
// delete other hubs (the process-wide walks go on safely). A hub must not be deleted from inside one of its
// own handler iterations or application callbacks: close a canvas from a toolkit callback or an idle task.
#pragma once

#include "vgl/DsList.h"
#include "vgl/DsPList.h"
#include "vgl/VglCallbacks.h"

class VglHandler;

class VglNotifier {
public:
    struct Idle {
        VglIdleFunc func;
        void* data;
        int mode; // VGL_IDLE_...
    };
    static constexpr int kKeyCount = 512; // key codes 0..511 have a keyState entry

    explicit VglNotifier(void* element); // element: the toolkit element whose events this hub receives

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    virtual void IdleTaskAdded() = 0;   // one more idle task exists
    virtual void IdleTaskRemoved() = 0; // one idle task fewer
    virtual ~VglNotifier();
    virtual bool AddIdle(VglIdleFunc func, void* data, int mode); // false when merged into an existing task
    virtual bool RemoveIdle(VglIdleFunc func, void* data);        // marks it finished; false when absent
    virtual bool IsFor(void* element) { return element == this->element; }

    // ---- Handler list ----------------------------------------------------------------------------------
    bool AddHandler(VglHandler* handler, int at = -1); // at < 0 appends, else inserts at that position
    bool RemoveHandler(VglHandler* handler);
    void RemoveAllHandlers(); // detaches every handler; deletes none
    DsPList<VglHandler>::Node* GetHandlers() const { return handlers.Head(); }

    // ---- Input events (normalised positions; ctrl, shift 1/0) ------------------------------------------
    // x = -1: at the last position.
    void KeyEvent(int key, int pressed, float x, float y, int ctrl, int shift);
    void ButtonEvent(int button, int pressed, float x, float y, int ctrl, int shift);
    void MotionEvent(float x, float y, int ctrl, int shift); // ctrl or shift -1: keep the current flag
    void EnterLeaveEvent(int entered);
    void WheelEvent(float delta, float x, float y, int ctrl, int shift);
    void SetPendingPointer(float x, float y); // a warp: becomes the previous position after this event
    void ClearKeys();

    // ---- Redraw phases ---------------------------------------------------------------------------------
    void BeginRedraw(); // OnPreRedraw
    void RedrawHook();  // OnRedraw
    void EndRedraw();   // OnPostRedraw

    // ---- Idle tasks ------------------------------------------------------------------------------------
    void CancelUntilInputTasks(); // drops every VGL_IDLE_UNTIL_INPUT task
    void RunIdle();               // one idle pass

    // ---- Application callbacks -------------------------------------------------------------------------
    void SetKeyboardFunc(VglKeyboardFunc func, void* data);
    void SetMouseButtonFunc(VglMouseButtonFunc func, void* data);
    void SetMouseMotionFunc(VglMouseMotionFunc func, void* data);
    void SetEnterLeaveFunc(VglEnterLeaveFunc func, void* data);
    void SetWheelFunc(VglWheelFunc func, void* data);

    // ---- Input state read by the handlers --------------------------------------------------------------
    void* GetElement() const { return element; }
    bool GetCtrlDown() const { return ctrlDown; }
    bool GetShiftDown() const { return shiftDown; }
    int GetButton() const { return button; }
    float GetPressX() const { return pressX; }
    float GetPressY() const { return pressY; }
    float GetLastX() const { return lastX; } // the previous event's position until the current one is over
    float GetLastY() const { return lastY; }
    bool GetKeyState(int key) const { return key >= 0 && key < kKeyCount && keyState[key] != 0; }
    int GetIdleCount() const { return idleTasks.Count() + pendingIdleTasks.Count(); }
    const DsList<Idle>& GetIdleTasks() const { return idleTasks; }

    // ---- All hubs --------------------------------------------------------------------------------------
    static DsPList<VglNotifier>& GetAll(); // newest first
    static void RunAllIdle();              // RunIdle on every hub, in list order
    // Process-wide entry points for a toolkit binding: each forwards the event to every hub whose IsFor
    // holds for the element; a key or button press first drops that hub's VGL_IDLE_UNTIL_INPUT tasks.
    static void DeliverKey(void* element, int key, int pressed, float x, float y, int ctrl, int shift);
    static void DeliverButton(void* element, int button, int pressed, float x, float y, int ctrl, int shift);
    static void DeliverMotion(void* element, float x, float y, int ctrl, int shift);
    static void DeliverEnterLeave(void* element, int entered);
    static void DeliverWheel(void* element, float delta, float x, float y, int ctrl, int shift);

    VglNotifier(const VglNotifier&) = delete;
    VglNotifier& operator=(const VglNotifier&) = delete;

protected:
    // Releases the idle tasks (IdleTaskRemoved for each), leaves the list of hubs and detaches every handler.
    // Safe to call more than once.
    void Shutdown();

private:
    template <class Offer>
    void Iterate(Offer offer); // offers to the active handlers until one returns 0
    void BeginIteration() { ++iterationDepth; }
    void EndIteration();
    void ApplyDeferredChanges();
    void UpdateLastPosition(float x, float y);
    Idle* FindIdle(VglIdleFunc func, void* data);
    bool IdleSuspended() const;
    void DropFinishedTasks();

    void* element;
    bool ctrlDown = false;
    bool shiftDown = false;
    unsigned char keyState[kKeyCount] = {};
    int button = 0;
    float pressX = 0.0f, pressY = 0.0f;
    float lastX = 0.0f, lastY = 0.0f;
    float pendingX = 0.0f, pendingY = 0.0f;
    bool pendingPointer = false;
    int iterationDepth = 0;
    DsPList<VglHandler> handlers;
    DsPList<VglHandler> pendingRemovals;
    DsPList<VglHandler> pendingAdditions;
    DsList<Idle> idleTasks;
    DsList<Idle> pendingIdleTasks;
    bool runningIdle = false;
    bool* destroyedDuringIdle = nullptr; // set by the destructor while RunIdle runs a task
    bool shutDown = false;
    VglKeyboardFunc keyboardFunc = nullptr;
    VglMouseButtonFunc buttonFunc = nullptr;
    VglMouseMotionFunc motionFunc = nullptr;
    VglEnterLeaveFunc enterLeaveFunc = nullptr;
    VglWheelFunc wheelFunc = nullptr;
    void* keyboardData = nullptr;
    void* buttonData = nullptr;
    void* motionData = nullptr;
    void* enterLeaveData = nullptr;
    void* wheelData = nullptr;
};
