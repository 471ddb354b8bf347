// VglManipViewSurface.h - a view surface with an event hub, to which it forwards handlers and idle tasks.
//
// Everything that needs the hub does nothing (or returns false or null) while the surface has none. The hub
// is not owned here: the toolkit canvas that creates it deletes it.
#pragma once

#include "vgl/DsPList.h"
#include "vgl/VglViewSurface.h"

class VglHandler;
class VglNotifier;

class VglManipViewSurface : public VglViewSurface {
public:
    VglManipViewSurface(VglCamera* camera, VglNotifier* notifier);

    // ---- Virtual operations, slots 24 to 31 ------------------------------------------------------------
    virtual void SetNotifier(VglNotifier* hub) { notifier = hub; }
    virtual VglNotifier* GetNotifier() { return notifier; }
    virtual bool AddHandler(VglHandler* handler, int at); // at < 0 appends
    virtual bool RemoveHandler(VglHandler* handler);
    virtual DsPList<VglHandler>::Node* GetHandlers(); // first node of the hub's list, or null
    virtual void RemoveAllHandlers();
    virtual bool AddIdle(VglIdleFunc func, void* data, int mode);
    virtual bool RemoveIdle(VglIdleFunc func, void* data);

protected:
    VglNotifier* notifier; // not owned
};
