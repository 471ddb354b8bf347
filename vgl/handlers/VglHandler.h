// VglHandler.h - the interface of an interaction handler: what the event hub offers it, and its defaults.
//
// A handler interprets the canvas's input events and redraw phases, usually by changing the camera and
// asking the canvas for a redraw. The hub (VglNotifier) keeps an ordered list of handlers and offers every
// event to the active ones in list order. Each On... operation that returns an int returns non-zero to let
// the next handler see the event too and 0 to consume it (the application's own callback still runs).
//
// Positions are normalised canvas coordinates: x from 0 at the left edge to 1 at the right, y from 0 at the
// bottom to 1 at the top. Buttons: 1 left, 2 middle (or left and right together), 3 right, 0 none.
//
// Lifecycle: constructed active and detached; the hub's AddHandler attaches it (OnActivate), Activate /
// Deactivate switch it, the hub's RemoveHandler detaches it (OnDeactivate). OnActivate and OnDeactivate may
// be called in any order and any number of times. The hub never deletes a handler.
#pragma once

class VglNotifier;

class VglHandler {
public:
    explicit VglHandler(bool suspendsIdle = false);

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    virtual const char* GetClassName() = 0; // the lookup key, e.g. "ManipHandler"
    virtual ~VglHandler();
    virtual void OnActivate() {}                               // attached, or Activate()
    virtual void OnDeactivate() {}                             // about to be detached, or Deactivate()
    virtual int OnKey(int key, int pressed, float x, float y); // x, y: the last pointer position
    virtual int OnMouseButton(int button, int pressed, float x, float y); // on release: the button held
    virtual int OnMouseMotion(int button, float x, float y);              // button 0 when none is held
    virtual int OnEnterLeave(int entered);                                // 1 entered, 0 left
    virtual int OnWheel(float delta, float x, float y);
    virtual int OnPreRedraw();  // start of a frame, context current, before the camera is loaded
    virtual int OnRedraw();     // after the scene, before the post-redraw callback; camera still loaded
    virtual int OnPostRedraw(); // after the whole frame, before the buffer swap

    // ---- Activation and state ------------------------------------------------------------------------
    void Activate();   // active = true, then OnActivate (even when it was active already)
    void Deactivate(); // active = false, then OnDeactivate
    bool IsActive() const { return active; }
    bool SuspendsIdle() const { return suspendsIdle; }
    VglNotifier* GetNotifier() const { return notifier; }
    float GetLastX() const; // the hub's previous pointer position, 0 while detached
    float GetLastY() const;

    VglHandler(const VglHandler&) = delete;
    VglHandler& operator=(const VglHandler&) = delete;

private:
    friend class VglNotifier; // only the hub attaches and detaches handlers

    VglNotifier* notifier = nullptr;
    bool active = true;
    bool suspendsIdle;
};
