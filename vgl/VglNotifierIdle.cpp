// VglNotifierIdle.cpp - idle tasks of the event hub and the process-wide list of hubs (see VglNotifier.h).
//
// During the idle pass the task list is walked in place, so nothing unlinks a task before the pass is over:
// new tasks wait in pendingIdleTasks, RemoveIdle only marks a task finished (mode 0), and a cancellation of
// mode-2 tasks that arrives inside the pass marks them finished too. A run-once task is marked finished just
// before its call rather than after it, so that a request for it made by the call itself is not lost. At the
// end of the pass the waiting tasks move to the end of the list and every finished task is dropped, each with
// IdleTaskRemoved. A task that is requested again while it waits is merged with itself, wherever it waits.
#include "vgl/VglNotifier.h"

#include <initializer_list>

#include "vgl/handlers/VglHandler.h"

VglNotifier::Idle* VglNotifier::FindIdle(VglIdleFunc func, void* data) {
    for (auto* list : {&idleTasks, &pendingIdleTasks})
        for (auto* node = list->Head(); node; node = node->next)
            if (node->element.func == func && node->element.data == data) return &node->element;
    return nullptr;
}

bool VglNotifier::AddIdle(VglIdleFunc func, void* data, int mode) {
    if (shutDown || !func) return false;
    if (Idle* task = FindIdle(func, data)) {
        if (mode > task->mode) task->mode = mode;
        return false;
    }
    (runningIdle ? pendingIdleTasks : idleTasks).InsertAt(0, Idle{func, data, mode});
    IdleTaskAdded();
    return true;
}

bool VglNotifier::RemoveIdle(VglIdleFunc func, void* data) {
    Idle* task = FindIdle(func, data);
    if (!task) return false;
    task->mode = VGL_IDLE_FINISHED; // dropped at the end of the next idle pass
    return true;
}

void VglNotifier::CancelUntilInputTasks() {
    auto untilInput = [](const Idle& task) { return task.mode == VGL_IDLE_UNTIL_INPUT; };
    if (runningIdle) {
        for (auto* list : {&idleTasks, &pendingIdleTasks})
            for (auto* node = list->Head(); node; node = node->next)
                if (untilInput(node->element)) node->element.mode = VGL_IDLE_FINISHED;
        return;
    }
    for (int n = idleTasks.RemoveWhere(untilInput); n > 0; --n)
        IdleTaskRemoved();
}

bool VglNotifier::IdleSuspended() const {
    for (auto* node = handlers.Head(); node; node = node->next)
        if (node->element->IsActive() && node->element->SuspendsIdle()) return true;
    return false;
}

void VglNotifier::DropFinishedTasks() {
    const int n = idleTasks.RemoveWhere([](const Idle& task) { return task.mode == VGL_IDLE_FINISHED; });
    for (int i = 0; i < n; ++i)
        IdleTaskRemoved();
}

// A task may delete this hub (with its canvas): the destructor raises `destroyed`, and the pass then stops
// without touching the hub again.
void VglNotifier::RunIdle() {
    if (runningIdle) return; // a pass started from inside a task
    runningIdle = true;
    bool destroyed = false;
    destroyedDuringIdle = &destroyed;
    if (!IdleSuspended()) {
        for (auto* node = idleTasks.Head(); node; node = node->next) {
            Idle& task = node->element;
            if (task.mode == VGL_IDLE_FINISHED) continue;
            if (task.mode == VGL_IDLE_ONCE)
                task.mode = VGL_IDLE_FINISHED; // runs once; a request made while it runs revives it
            task.func(task.data);
            if (destroyed) return;
        }
    }
    destroyedDuringIdle = nullptr;
    pendingIdleTasks.MoveAllTo(idleTasks);
    DropFinishedTasks();
    runningIdle = false;
}

// ---- All hubs --------------------------------------------------------------------------------------------

// Never destroyed, so that hubs outliving static destruction can still leave it.
DsPList<VglNotifier>& VglNotifier::GetAll() {
    static auto* all = new DsPList<VglNotifier>;
    return *all;
}

namespace {

// Calls fn on every hub in list order. fn may delete hubs (a canvas closed by an event or an idle task): the
// walk goes on from the hub that followed, when that one is still listed, and stops otherwise.
template <class Fn>
void forEachHub(Fn fn) {
    DsPList<VglNotifier>& all = VglNotifier::GetAll();
    for (auto* node = all.Head(); node;) {
        VglNotifier* next = node->next ? node->next->element : nullptr;
        fn(node->element);
        node = next ? all.Find(next) : nullptr;
    }
}

// Calls fn on every hub that receives the element's events.
template <class Fn>
void forEachHubOf(void* element, Fn fn) {
    forEachHub([&](VglNotifier* hub) {
        if (hub->IsFor(element)) fn(hub);
    });
}

} // namespace

void VglNotifier::RunAllIdle() {
    forEachHub([](VglNotifier* hub) { hub->RunIdle(); });
}

void VglNotifier::DeliverKey(void* element, int key, int pressed, float x, float y, int ctrl, int shift) {
    forEachHubOf(element, [&](VglNotifier* hub) {
        if (pressed == 1) hub->CancelUntilInputTasks();
        hub->KeyEvent(key, pressed, x, y, ctrl, shift);
    });
}

void VglNotifier::DeliverButton(void* element, int b, int pressed, float x, float y, int ctrl, int shift) {
    forEachHubOf(element, [&](VglNotifier* hub) {
        if (pressed == 1) hub->CancelUntilInputTasks();
        hub->ButtonEvent(b, pressed, x, y, ctrl, shift);
    });
}

void VglNotifier::DeliverMotion(void* element, float x, float y, int ctrl, int shift) {
    forEachHubOf(element, [&](VglNotifier* hub) { hub->MotionEvent(x, y, ctrl, shift); });
}

void VglNotifier::DeliverEnterLeave(void* element, int entered) {
    forEachHubOf(element, [&](VglNotifier* hub) { hub->EnterLeaveEvent(entered); });
}

void VglNotifier::DeliverWheel(void* element, float delta, float x, float y, int ctrl, int shift) {
    forEachHubOf(element, [&](VglNotifier* hub) { hub->WheelEvent(delta, x, y, ctrl, shift); });
}
