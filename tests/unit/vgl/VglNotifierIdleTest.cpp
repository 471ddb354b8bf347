// The event hub's idle tasks: modes, merging, deferral during the pass, cancellation by input, suspension.
// Tasks append their name to a log when they run; the recording hub counts IdleTaskAdded / IdleTaskRemoved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "unit/vgl/VglRecorders.h"

namespace {

// A task whose data is itself: it logs its name and runs an optional action.
struct Task {
    Task(EventLog* l, std::string n) : log(l), name(std::move(n)) {}
    EventLog* log;
    std::string name;
    std::function<void()> action;
    static void Run(void* data) {
        Task* task = static_cast<Task*>(data);
        task->log->push_back(task->name);
        if (task->action) task->action();
    }
};

class Idle : public ::testing::Test {
protected:
    EventLog runPasses(int passes) {
        log.clear();
        for (int i = 0; i < passes; ++i)
            hub.RunIdle();
        return log;
    }

    EventLog log;
    RecordingNotifier hub;
    Task a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
};

TEST_F(Idle, ModesDecideHowOftenATaskRuns) {
    hub.AddIdle(Task::Run, &a, 1);
    hub.AddIdle(Task::Run, &b, 3);
    EXPECT_EQ(runPasses(1), (EventLog{"b", "a"})); // newest first
    EXPECT_EQ(hub.removed, 1);                     // the one-shot task is gone after its pass
    EXPECT_EQ(runPasses(2), (EventLog{"b", "b"}));
    EXPECT_TRUE(hub.RemoveIdle(Task::Run, &b));
    EXPECT_EQ(runPasses(1), EventLog{});
    EXPECT_EQ(hub.live(), 0);
    EXPECT_FALSE(hub.RemoveIdle(Task::Run, &b));
}

TEST_F(Idle, EqualTasksMergeAndKeepTheLargerMode) {
    EXPECT_TRUE(hub.AddIdle(Task::Run, &a, 1));
    EXPECT_FALSE(hub.AddIdle(Task::Run, &a, 1));
    EXPECT_FALSE(hub.AddIdle(Task::Run, &a, 1));
    EXPECT_EQ(hub.added, 1);
    EXPECT_EQ(runPasses(1), (EventLog{"a"})); // three redraw requests, one redraw
    EXPECT_TRUE(hub.AddIdle(Task::Run, &a, 3));
    EXPECT_FALSE(hub.AddIdle(Task::Run, &a, 1)); // 3 stays
    EXPECT_EQ(runPasses(2), (EventLog{"a", "a"}));
    EXPECT_TRUE(hub.AddIdle(Task::Run, &b, 1)); // different data, different task
    EXPECT_EQ(hub.GetIdleCount(), 2);
}

TEST_F(Idle, RemoveThenAddRevivesTheSameTask) {
    hub.AddIdle(Task::Run, &a, 3);
    hub.RemoveIdle(Task::Run, &a);
    EXPECT_FALSE(hub.AddIdle(Task::Run, &a, 3));
    EXPECT_EQ(hub.added, 1);
    EXPECT_EQ(runPasses(1), (EventLog{"a"}));
    EXPECT_EQ(hub.removed, 0);
}

TEST_F(Idle, UntilInputTasksStopAtTheNextPressOnTheirCanvas) {
    int element = 0, otherElement = 0;
    RecordingNotifier canvasHub(&element);
    canvasHub.AddIdle(Task::Run, &a, 2);
    canvasHub.AddIdle(Task::Run, &b, 3);
    VglNotifier::DeliverButton(&otherElement, 1, 1, 0, 0, 0, 0); // another canvas: no effect
    VglNotifier::DeliverButton(&element, 1, 0, 0, 0, 0, 0);      // a release: no effect
    VglNotifier::DeliverKey(&element, 'q', 0, -1, -1, 0, 0);
    log.clear();
    canvasHub.RunIdle();
    EXPECT_EQ(log, (EventLog{"b", "a"}));
    VglNotifier::DeliverKey(&element, 'q', 1, -1, -1, 0, 0);
    EXPECT_EQ(canvasHub.removed, 1); // dropped at once
    log.clear();
    canvasHub.RunIdle();
    EXPECT_EQ(log, (EventLog{"b"})); // mode 3 goes on
    canvasHub.AddIdle(Task::Run, &a, 2);
    VglNotifier::DeliverButton(&element, 3, 1, 0, 0, 0, 0);
    EXPECT_EQ(canvasHub.GetIdleCount(), 1);
}

TEST_F(Idle, TasksAddedDuringThePassWaitForTheNextOne) {
    a.action = [&] {
        EXPECT_TRUE(hub.AddIdle(Task::Run, &b, 1));
        EXPECT_FALSE(hub.AddIdle(Task::Run, &b, 1)); // merged with the waiting one
        EXPECT_FALSE(hub.AddIdle(Task::Run, &a, 1)); // a itself, while it runs: it runs again next pass
    };
    hub.AddIdle(Task::Run, &a, 1);
    EXPECT_EQ(runPasses(1), (EventLog{"a"}));
    EXPECT_EQ(hub.added, 2);
    a.action = nullptr;
    EXPECT_EQ(runPasses(1), (EventLog{"a", "b"})); // the waiting task went to the end
    EXPECT_EQ(hub.live(), 0);
}

TEST_F(Idle, OneShotRequestedAgainByALaterTaskRunsAgain) {
    b.action = [&] { hub.AddIdle(Task::Run, &a, 1); }; // e.g. a spin step asking for a redraw
    hub.AddIdle(Task::Run, &b, 3);
    hub.AddIdle(Task::Run, &a, 1); // newest first: a runs, then b asks for it again
    EXPECT_EQ(runPasses(1), (EventLog{"a", "b"}));
    EXPECT_EQ(runPasses(1), (EventLog{"a", "b"}));
    b.action = nullptr;
    EXPECT_EQ(runPasses(1), (EventLog{"a", "b"}));
    EXPECT_EQ(runPasses(1), (EventLog{"b"}));
}

TEST_F(Idle, NestedPassReturnsAtOnce) {
    a.action = [&] { hub.RunIdle(); };
    hub.AddIdle(Task::Run, &a, 1);
    hub.AddIdle(Task::Run, &b, 1);
    EXPECT_EQ(runPasses(1), (EventLog{"b", "a"}));
}

TEST_F(Idle, CancellationInsideThePassFinishesTasksSafely) {
    a.action = [&] { hub.CancelUntilInputTasks(); };
    hub.AddIdle(Task::Run, &c, 2); // runs after a in this pass order? no: newest first, so c runs last
    hub.AddIdle(Task::Run, &b, 2);
    hub.AddIdle(Task::Run, &a, 3);
    EXPECT_EQ(runPasses(1), (EventLog{"a"})); // b and c are finished before their turn
    EXPECT_EQ(hub.live(), 1);
    EXPECT_EQ(hub.GetIdleCount(), 1);
}

TEST_F(Idle, RemovalInsideThePassSkipsTheTask) {
    a.action = [&] { hub.RemoveIdle(Task::Run, &b); };
    hub.AddIdle(Task::Run, &b, 3);
    hub.AddIdle(Task::Run, &a, 3);
    EXPECT_EQ(runPasses(1), (EventLog{"a"}));
    EXPECT_EQ(hub.GetIdleCount(), 1);
}

TEST_F(Idle, ActiveSuspendingHandlerHoldsTheTasks) {
    EventLog events;
    RecordingHandler blocker(&events, "blocker", true);
    hub.AddHandler(&blocker, -1);
    hub.AddIdle(Task::Run, &a, 3);
    hub.AddIdle(Task::Run, &b, 1);
    hub.RemoveIdle(Task::Run, &b);
    EXPECT_EQ(runPasses(1), EventLog{});
    EXPECT_EQ(hub.GetIdleCount(), 1); // finished tasks are still dropped
    blocker.Deactivate();
    EXPECT_EQ(runPasses(1), (EventLog{"a"}));
    hub.RemoveAllHandlers();
}

TEST_F(Idle, DestroyingTheHubReleasesEveryTask) {
    auto* doomed = new RecordingNotifier;
    doomed->AddIdle(Task::Run, &a, 1);
    doomed->AddIdle(Task::Run, &b, 3);
    RecordingNotifier* watch = doomed;
    int added = watch->added;
    delete doomed;
    EXPECT_EQ(added, 2);
    for (auto* node = VglNotifier::GetAll().Head(); node; node = node->next)
        EXPECT_NE(node->element, watch);
}

TEST_F(Idle, ShutdownCountsEveryRelease) {
    struct Counted : RecordingNotifier {
        int* releasedAtEnd;
        explicit Counted(int* out) : releasedAtEnd(out) {}
        ~Counted() override {
            Shutdown();
            *releasedAtEnd = removed;
        }
    };
    int released = -1;
    {
        Counted hubWithTasks(&released);
        hubWithTasks.AddIdle(Task::Run, &a, 1);
        hubWithTasks.AddIdle(Task::Run, &b, 3);
        hubWithTasks.AddIdle(Task::Run, &c, 2);
    }
    EXPECT_EQ(released, 3);
}

TEST_F(Idle, RunAllIdleVisitsEveryHub) {
    RecordingNotifier second;
    hub.AddIdle(Task::Run, &a, 1);
    second.AddIdle(Task::Run, &b, 1);
    log.clear();
    VglNotifier::RunAllIdle();
    EXPECT_EQ(log, (EventLog{"b", "a"})); // the newer hub first
}

// A task that closes its own canvas deletes the hub in the middle of its pass: the pass stops there (ASan
// would report any later touch of the hub), and the other hubs still get their pass.
TEST_F(Idle, ATaskMayDeleteItsOwnHub) {
    auto* doomed = new RecordingNotifier;
    doomed->AddIdle(Task::Run, &c, 3); // runs after a (newest first)
    doomed->AddIdle(Task::Run, &a, 3);
    a.action = [&] { delete doomed; };
    hub.AddIdle(Task::Run, &b, 3); // the older hub: visited after the doomed one
    log.clear();
    VglNotifier::RunAllIdle();
    EXPECT_EQ(log, (EventLog{"a", "b"}));
    EXPECT_FALSE(VglNotifier::GetAll().Contains(doomed));
}

TEST_F(Idle, ATaskMayDeleteTheHubThatFollowsInTheWalk) {
    RecordingNotifier* middle = new RecordingNotifier;
    RecordingNotifier first; // newest: visited first, then middle, then hub
    middle->AddIdle(Task::Run, &b, 3);
    first.AddIdle(Task::Run, &a, 3);
    hub.AddIdle(Task::Run, &c, 3);
    a.action = [&] { delete middle; };
    log.clear();
    VglNotifier::RunAllIdle();
    EXPECT_EQ(log, (EventLog{"a"})); // the walk stops where its next hub went away; nothing freed is read
    a.action = nullptr;
    log.clear();
    VglNotifier::RunAllIdle();
    EXPECT_EQ(log, (EventLog{"a", "c"}));
}

} // namespace
