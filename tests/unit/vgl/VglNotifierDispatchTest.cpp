// The event hub's dispatch: list order and consumption, the chord rule, positions and modifiers, and handler
// list changes made from inside a dispatch. Each test scripts a sequence of events into a hub and compares
// the log of what the recording handlers and the application callbacks saw.
#include <gtest/gtest.h>

#include <cstdio>

#include "unit/vgl/VglRecorders.h"

namespace {

// Each test feeds events to a hub by direct calls and compares one shared log, so the order
// between handlers and application callbacks is checked as well as the calls themselves. An event
// visits the active handlers in list order until one returns 0; then list changes requested
// meanwhile are applied, and last the application callback runs. The results and actions maps,
// keyed by method name, make a handler consume a call or act from inside it. This string must
// match the printed refusal exactly, because a test compares it with captured standard output.
const char* const kPositionalAdd =
    "VGL: AddHandler was called with at != -1 during a handler list iteration.\n";

// The fixture gives each test a fresh hub, three unattached handlers and an empty log. Member
// order matters here, since destruction runs backwards through it.
class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambdas capture nothing and reach the log through the user pointer. Only buttons,
        // motion and keys get an application callback, so wheel, enter-leave and redraw events
        // leave handler entries alone.
        hub.SetMouseButtonFunc(
            [](int b, int pressed, float x, float y, void* log) {
                static_cast<EventLog*>(log)->push_back("app:button(" +
                                                       RecordingHandler::args(b, pressed, x, y) + ")");
            },
            &log);
        hub.SetMouseMotionFunc(
            [](int b, float x, float y, void* log) {
                static_cast<EventLog*>(log)->push_back("app:motion(" + RecordingHandler::args(b, x, y) + ")");
            },
            &log);
        hub.SetKeyboardFunc(
            [](int key, int pressed, float x, float y, void* log) {
                static_cast<EventLog*>(log)->push_back("app:key(" +
                                                       RecordingHandler::args(key, pressed, x, y) + ")");
            },
            &log);
    }
    // Appends the handler and then empties the whole log, which drops its OnActivate entry but
    // also anything logged earlier. A failed assertion here leaves only this helper, not the
    // calling test.
    void attach(RecordingHandler& h) {
        ASSERT_TRUE(hub.AddHandler(&h, -1));
        log.clear();
    }
    // Reads the list from the head by following next, so the names come out in dispatch order.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (auto* node = hub.GetHandlers(); node; node = node->next)
            names.push_back(node->element->GetClassName());
        return names;
    }

    // Declared first and so destroyed last: the handlers still write their OnDeactivate entries
    // here while the hub is being destroyed.
    EventLog log;
    RecordingHandler a{&log, "A"}, b{&log, "B"}, c{&log, "C"};
    RecordingNotifier hub; // destroyed first: it detaches the handlers while they exist
};

// ---- Dispatch order and consumption
// -------------------------------------------------------------------------

TEST_F(Hub, ConsumedEventStopsTheHandlersButNotTheApplication) {
    attach(a);
    attach(b);
    a.results["OnMouseButton"] = 0;
    hub.ButtonEvent(1, 1, 0.25f, 0.5f, 0, 0);
    EXPECT_EQ(log, (EventLog{"A:OnMouseButton(1,1,0.25,0.5)", "app:button(1,1,0.25,0.5)"}));
}

TEST_F(Hub, InactiveHandlersAreSkipped) {
    attach(a);
    attach(b);
    a.Deactivate();
    // Deactivating logs an entry of its own, which is not part of the dispatch under test.
    log.clear();
    hub.MotionEvent(0.5f, 0.5f, 0, 0);
    EXPECT_EQ(log, (EventLog{"B:OnMouseMotion(0,0.5,0.5)", "app:motion(0,0.5,0.5)"}));
}

TEST_F(Hub, RedrawPhasesStopAtAHandlerReturningZero) {
    attach(a);
    attach(b);
    // Each redraw phase is a separate pass from the head of the list. A's zero therefore costs B
    // only OnRedraw, and the post phase reaches both again.
    a.results["OnRedraw"] = 0;
    hub.BeginRedraw();
    hub.RedrawHook();
    hub.EndRedraw();
    EXPECT_EQ(log, (EventLog{"A:OnPreRedraw()", "B:OnPreRedraw()", "A:OnRedraw()", "A:OnPostRedraw()",
                             "B:OnPostRedraw()"}));
}

TEST_F(Hub, PositionalAddInsertsOutsideAnIteration) {
    attach(a);
    attach(b);
    // Positions count from 0 and the new handler goes in front of the one standing there: at 1,
    // {A, B} becomes {A, C, B}.
    EXPECT_TRUE(hub.AddHandler(&c, 1));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(log, (EventLog{"C:OnActivate()"}));
    EXPECT_EQ(c.GetNotifier(), &hub);
}

TEST_F(Hub, HandlerBelongsToOneHubAtATime) {
    attach(a);
    RecordingNotifier other;
    // While a handler has a hub, both another hub and its own refuse it, so it cannot be listed
    // twice. Removal clears its notifier, after which the other hub accepts it.
    EXPECT_FALSE(other.AddHandler(&a, -1));
    EXPECT_FALSE(hub.AddHandler(&a, -1));
    EXPECT_FALSE(hub.RemoveHandler(&b)); // not in the list
    EXPECT_TRUE(hub.RemoveHandler(&a));
    EXPECT_EQ(a.GetNotifier(), nullptr);
    EXPECT_TRUE(other.AddHandler(&a, -1));
    other.RemoveAllHandlers();
}

TEST_F(Hub, RemoveAllDetachesInOrderWithoutDeleting) {
    attach(a);
    attach(b);
    // The handlers are members of the fixture, so the hub may only unlink them, never delete them.
    hub.RemoveAllHandlers();
    EXPECT_EQ(log, (EventLog{"A:OnDeactivate()", "B:OnDeactivate()"}));
    EXPECT_EQ(hub.GetHandlers(), nullptr);
    EXPECT_EQ(a.GetNotifier(), nullptr);
    EXPECT_EQ(b.GetNotifier(), nullptr);
}

// ---- Buttons: the chord rule
// --------------------------------------------------------------------------------

TEST_F(Hub, ButtonSequences) {
    struct Step {
        int button, pressed;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        EventLog dispatched;
    };
    // A second, different button pressed while one is held turns the pair into button 2. For left
    // then right, the presses give 1,1 and 2,1; the first release, of either button, gives 2,0 and
    // ends the chord, so the last release finds nothing held and is dropped. Pressing the same
    // button again makes no chord, and one release is enough to clear it.
    const Case cases[] = {
        {"left click", {{1, 1}, {1, 0}}, {"1,1", "1,0"}},
        {"left then right makes a middle; the last release goes unreported",
         {{1, 1}, {3, 1}, {3, 0}, {1, 0}},
         {"1,1", "2,1", "2,0"}},
        {"right then left", {{3, 1}, {1, 1}, {1, 0}, {3, 0}}, {"3,1", "2,1", "2,0"}},
        {"a real middle button", {{2, 1}, {2, 0}}, {"2,1", "2,0"}},
        {"an unknown button is not dispatched", {{0, 1}, {0, 0}}, {}},
        {"a release with nothing held", {{1, 0}}, {}},
        {"left twice in a row replaces", {{1, 1}, {1, 1}, {1, 0}}, {"1,1", "1,1", "1,0"}},
    };
    for (const Case& c : cases) {
        // A new hub for each case keeps a button left held by one sequence from turning the next
        // into a chord.
        RecordingNotifier fresh;
        EventLog seen;
        RecordingHandler h(&seen, "H");
        fresh.AddHandler(&h, -1);
        // Drops the OnActivate entry of the handler just added.
        seen.clear();
        for (const Step& s : c.steps)
            fresh.ButtonEvent(s.button, s.pressed, 0.5f, 0.5f, 0, 0);
        EventLog expected;
        // The table holds only button and state: "2,1" becomes "H:OnMouseButton(2,1,0.5,0.5)".
        for (const std::string& e : c.dispatched)
            expected.push_back("H:OnMouseButton(" + e + ",0.5,0.5)");
        EXPECT_EQ(seen, expected) << c.name;
        // Every sequence must end with no button held, including those whose last release was not
        // reported.
        EXPECT_EQ(fresh.GetButton(), 0) << c.name;
        // The handler and its log are declared after the hub and are destroyed before it, so they
        // must be detached here; otherwise the hub's destructor would reach a dead handler.
        fresh.RemoveAllHandlers();
    }
}

TEST_F(Hub, PressRecordsPositionAndModifiers) {
    hub.ButtonEvent(3, 1, 0.1f, 0.2f, 1, 0);
    EXPECT_EQ(hub.GetButton(), 3);
    EXPECT_EQ(hub.GetPressX(), 0.1f);
    EXPECT_EQ(hub.GetPressY(), 0.2f);
    EXPECT_TRUE(hub.GetCtrlDown());
    EXPECT_FALSE(hub.GetShiftDown());
    hub.ButtonEvent(3, 0, 0.3f, 0.4f, 0, 1); // a release changes neither
    EXPECT_EQ(hub.GetPressX(), 0.1f);
    EXPECT_TRUE(hub.GetCtrlDown());
    // The last position does follow the release, while the press position stays where the button
    // went down.
    EXPECT_EQ(hub.GetLastX(), 0.3f);
}

// ---- Positions
// ------------------------------------------------------------------------------------------------

TEST_F(Hub, HandlersSeeThePreviousPositionUntilTheEventIsOver) {
    attach(a);
    std::vector<float> seenLastX;
    // Reads the position as a handler would to work out a step: in the second event that is 0.6 -
    // 0.2 = 0.4. If the hub stored the new position before dispatching, each step would be 0.
    a.actions["OnMouseMotion"] = [&] { seenLastX.push_back(a.GetLastX()); };
    hub.MotionEvent(0.2f, 0.3f, 0, 0);
    hub.MotionEvent(0.6f, 0.3f, 0, 0);
    EXPECT_EQ(seenLastX, (std::vector<float>{0.0f, 0.2f}));
    EXPECT_EQ(hub.GetLastX(), 0.6f);
}

TEST_F(Hub, MotionToTheSamePlaceIsDispatchedOnce) {
    attach(a);
    hub.MotionEvent(0.5f, 0.5f, 0, 0);
    hub.MotionEvent(0.5f, 0.5f, 1, 0); // modifiers still update
    // The repeated motion is withheld from the application as well as from the handlers.
    EXPECT_EQ(log, (EventLog{"A:OnMouseMotion(0,0.5,0.5)", "app:motion(0,0.5,0.5)"}));
    EXPECT_TRUE(hub.GetCtrlDown());
    hub.MotionEvent(0.5f, 0.5f, -1, 1); // -1 keeps the flag
    EXPECT_TRUE(hub.GetCtrlDown());
    EXPECT_TRUE(hub.GetShiftDown());
}

TEST_F(Hub, MotionReportsTheButtonHeld) {
    attach(a);
    hub.ButtonEvent(1, 1, 0.1f, 0.1f, 0, 0);
    // Right pressed while left is held makes the chord, so the motion below carries button 2
    // although no middle button went down.
    hub.ButtonEvent(3, 1, 0.1f, 0.1f, 0, 0);
    log.clear();
    hub.MotionEvent(0.2f, 0.2f, 0, 0);
    EXPECT_EQ(log[0], "A:OnMouseMotion(2,0.2,0.2)");
}

TEST_F(Hub, KeyEventIsReportedAtTheLastPointerPosition) {
    attach(a);
    hub.MotionEvent(0.25f, 0.75f, 0, 0);
    log.clear();
    // The event passes -1, -1 as its position, and the handlers get (0.25, 0.75) from the motion
    // before it. 119 is the code of 'w'.
    hub.KeyEvent('w', 1, -1, -1, 0, 1);
    EXPECT_EQ(log, (EventLog{"A:OnKey(119,1,0.25,0.75)", "app:key(119,1,0.25,0.75)"}));
    EXPECT_TRUE(hub.GetKeyState('w'));
    EXPECT_TRUE(hub.GetShiftDown());
    hub.KeyEvent('w', 0, -1, -1, 0, 0); // a release clears the key, not the modifiers
    EXPECT_FALSE(hub.GetKeyState('w'));
    EXPECT_TRUE(hub.GetShiftDown());
}

TEST_F(Hub, KeyCodesOutsideTheTableAreDispatchedButNotRecorded) {
    attach(a);
    for (int key : {-1, 512, 100000}) {
        log.clear();
        hub.KeyEvent(key, 1, -1, -1, 0, 0);
        // Two entries mean that both the handler and the application saw the key. Asking for its
        // state afterwards must give false, not index past the table, which covers 0 to 511.
        EXPECT_EQ(log.size(), 2u) << key;
        EXPECT_FALSE(hub.GetKeyState(key));
    }
    hub.KeyEvent(511, 1, -1, -1, 0, 0);
    EXPECT_TRUE(hub.GetKeyState(511));
}

TEST_F(Hub, EnterLeaveAndClearKeysForgetHeldKeys) {
    attach(a);
    hub.KeyEvent(258, 1, -1, -1, 0, 0);
    hub.EnterLeaveEvent(1);
    EXPECT_FALSE(hub.GetKeyState(258));
    EXPECT_EQ(log.back(), "A:OnEnterLeave(1)");
    // Pressed again so that ClearKeys has a held key to forget; entering has already emptied the
    // table.
    hub.KeyEvent(258, 1, -1, -1, 0, 0);
    hub.ClearKeys();
    EXPECT_FALSE(hub.GetKeyState(258));
}

TEST_F(Hub, WheelSetsModifiersButNotThePosition) {
    attach(a);
    hub.WheelEvent(1.0f, 0.9f, 0.9f, 1, 1);
    EXPECT_EQ(log, (EventLog{"A:OnWheel(1,0.9,0.9)"}));
    EXPECT_TRUE(hub.GetCtrlDown());
    EXPECT_TRUE(hub.GetShiftDown());
    // The wheel's own coordinates reach the handler but are not stored, so the next motion is
    // still measured from the old pointer position.
    EXPECT_EQ(hub.GetLastX(), 0.0f);
}

TEST_F(Hub, WarpPositionReplacesTheEventPositionAfterTheEvent) {
    attach(a);
    // Asks for the warp from inside the event. It must win over the event's own (0.9, 0.1), but
    // only once the dispatch is over.
    a.actions["OnMouseMotion"] = [&] { hub.SetPendingPointer(0.5f, 0.5f); };
    hub.MotionEvent(0.9f, 0.1f, 0, 0);
    EXPECT_EQ(hub.GetLastX(), 0.5f);
    EXPECT_EQ(hub.GetLastY(), 0.5f);
    // Without this, the next motion would warp again and end at 0.5 instead of 0.6.
    a.actions.clear();
    hub.MotionEvent(0.6f, 0.5f, 0, 0); // measured from the warp
    EXPECT_EQ(hub.GetLastX(), 0.6f);
    // Set outside any event, the warp waits until the next event has finished.
    hub.SetPendingPointer(0.1f, 0.2f);
    hub.KeyEvent('a', 1, -1, -1, 0, 0); // a key event takes the warp too
    EXPECT_EQ(hub.GetLastX(), 0.1f);
    EXPECT_EQ(hub.GetLastY(), 0.2f);
}

// ---- Changes to the list during a dispatch
// -------------------------------------------------------------------

TEST_F(Hub, HandlerRemovingItselfFinishesTheEventAndIsDeactivatedOnceAfterwards) {
    attach(a);
    attach(b);
    // During a dispatch, removal only marks the handler and returns true. The node stays linked,
    // so the pass can go on from A to B.
    a.actions["OnMouseButton"] = [&] { EXPECT_TRUE(hub.RemoveHandler(&a)); };
    hub.ButtonEvent(1, 1, 0.5f, 0.5f, 0, 0);
    EXPECT_EQ(log, (EventLog{"A:OnMouseButton(1,1,0.5,0.5)", "B:OnMouseButton(1,1,0.5,0.5)",
                             "A:OnDeactivate()", "app:button(1,1,0.5,0.5)"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(a.GetNotifier(), nullptr);
}

TEST_F(Hub, RemovedHandlerStillSeesTheRestOfTheEvent) {
    attach(a);
    attach(b);
    a.actions["OnKey"] = [&] {
        EXPECT_TRUE(hub.RemoveHandler(&b));
        EXPECT_FALSE(hub.RemoveHandler(&b)); // already pending
    };
    hub.KeyEvent('x', 1, -1, -1, 0, 0);
    // B was marked for removal before its turn came, yet it still gets the key. The position is
    // 0,0 because no pointer event came first.
    EXPECT_EQ(log[1], "B:OnKey(120,1,0,0)");
    EXPECT_EQ(log[2], "B:OnDeactivate()");
    EXPECT_EQ(listed(), (std::vector<std::string>{"A"}));
}

TEST_F(Hub, AddingDuringAnEventWaitsForTheEnd) {
    attach(a);
    // Each flag starts at the opposite of its expected value, so the test fails if the action
    // never runs.
    bool appended = false, positioned = true;
    std::string printed;
    a.actions["OnMouseMotion"] = [&] {
        // Captures only the refused call. The flush pushes buffered text into the capture before
        // it is read.
        testing::internal::CaptureStdout();
        positioned = hub.AddHandler(&c, 0);
        std::fflush(stdout);
        printed = testing::internal::GetCapturedStdout();
        appended = hub.AddHandler(&b, -1);
    };
    hub.MotionEvent(0.1f, 0.1f, 0, 0);
    EXPECT_FALSE(positioned);
    EXPECT_EQ(printed, kPositionalAdd);
    EXPECT_TRUE(appended);
    // B is activated after the pass and never sees this motion, but it is in place before the
    // application callback. The refused C leaves no entry at all.
    EXPECT_EQ(log, (EventLog{"A:OnMouseMotion(0,0.1,0.1)", "B:OnActivate()", "app:motion(0,0.1,0.1)"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(c.GetNotifier(), nullptr);
}

TEST_F(Hub, RemovedAndAddedAgainInOneEventStaysPut) {
    attach(a);
    attach(b);
    attach(c);
    a.actions["OnWheel"] = [&] {
        // The two requests cancel out: B keeps its middle place instead of moving to the tail, and
        // neither OnDeactivate nor OnActivate is called. It also still receives the wheel event.
        EXPECT_TRUE(hub.RemoveHandler(&b));
        EXPECT_TRUE(hub.AddHandler(&b, -1));
    };
    hub.WheelEvent(1, 0, 0, 0, 0);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(b.GetNotifier(), &hub);
    EXPECT_EQ(log, (EventLog{"A:OnWheel(1,0,0)", "B:OnWheel(1,0,0)", "C:OnWheel(1,0,0)"}));
}

TEST_F(Hub, AddedAndRemovedInOneEventNeverArrives) {
    attach(a);
    a.actions["OnWheel"] = [&] {
        // Removing a handler whose addition is still pending just withdraws the request, so it is
        // neither activated nor deactivated. The second round checks that a withdrawn handler can
        // be requested and withdrawn again.
        EXPECT_TRUE(hub.AddHandler(&b, -1));
        EXPECT_TRUE(hub.RemoveHandler(&b));
        EXPECT_TRUE(hub.AddHandler(&b, -1)); // and once more
        EXPECT_TRUE(hub.RemoveHandler(&b));
    };
    hub.WheelEvent(1, 0, 0, 0, 0);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(log, (EventLog{"A:OnWheel(1,0,0)"}));
    EXPECT_EQ(b.GetNotifier(), nullptr);
}

TEST_F(Hub, NestedIterationsApplyChangesWhenTheOutermostEnds) {
    attach(a);
    attach(b);
    // BeginRedraw starts a second pass over the list while the button pass is still standing on A.
    a.actions["OnMouseButton"] = [&] { hub.BeginRedraw(); }; // a redraw from inside an event handler
    b.actions["OnPreRedraw"] = [&] { hub.RemoveHandler(&a); };
    hub.ButtonEvent(1, 1, 0, 0, 0, 0);
    // B asks for A's removal in the inner pass, but OnDeactivate appears only after B has had the
    // button. Applying it when the inner pass ended would unlink A's node while the outer pass
    // still needs it to find B.
    EXPECT_EQ(log, (EventLog{"A:OnMouseButton(1,1,0,0)", "A:OnPreRedraw()", "B:OnPreRedraw()",
                             "B:OnMouseButton(1,1,0,0)", "A:OnDeactivate()", "app:button(1,1,0,0)"}));
}

TEST_F(Hub, DeferredRemovalDeactivatesWhileStillAttached) {
    attach(a);
    VglNotifier* seen = nullptr;
    a.actions["OnKey"] = [&] { hub.RemoveHandler(&a); };
    // Notes the notifier at the very moment of deactivation; it is cleared only afterwards.
    a.actions["OnDeactivate"] = [&] { seen = a.GetNotifier(); };
    hub.KeyEvent(1, 1, -1, -1, 0, 0);
    EXPECT_EQ(seen, &hub); // it can still reach the hub, e.g. to remove its idle task
    EXPECT_EQ(a.GetNotifier(), nullptr);
}

TEST_F(Hub, RemoveAllDuringAnEventIsDeferred) {
    attach(a);
    attach(b);
    a.actions["OnWheel"] = [&] {
        // C's addition is still pending when everything is removed, so it is dropped without an
        // OnActivate. A and B still receive the rest of the event before they are deactivated.
        hub.AddHandler(&c, -1);
        hub.RemoveAllHandlers();
    };
    hub.WheelEvent(1, 0, 0, 0, 0);
    EXPECT_EQ(log,
              (EventLog{"A:OnWheel(1,0,0)", "B:OnWheel(1,0,0)", "A:OnDeactivate()", "B:OnDeactivate()"}));
    EXPECT_EQ(hub.GetHandlers(), nullptr);
    EXPECT_EQ(c.GetNotifier(), nullptr);
}

// ---- The list of hubs
// ---------------------------------------------------------------------------------------

TEST(HubList, NewestFirstAndEventsGoToTheHubsOfTheElement) {
    // Only the addresses of these two variables matter; they stand for two drawing elements.
    int elementA = 0, elementB = 0;
    EventLog log;
    RecordingHandler first(&log, "first"), second(&log, "second"), third(&log, "third");
    {
        RecordingNotifier older(&elementA);
        RecordingNotifier newer(&elementB);
        RecordingNotifier alsoA(&elementA);
        // A new hub goes to the head of the list. That is why a press for elementA, below, reaches
        // third before first, while second, on the other element, sees nothing.
        ASSERT_EQ(VglNotifier::GetAll().Head()->element, &alsoA);
        older.AddHandler(&first, -1);
        newer.AddHandler(&second, -1);
        alsoA.AddHandler(&third, -1);
        log.clear();
        VglNotifier::DeliverButton(&elementA, 1, 1, 0.5f, 0.5f, 0, 0);
        EXPECT_EQ(log, (EventLog{"third:OnMouseButton(1,1,0.5,0.5)", "first:OnMouseButton(1,1,0.5,0.5)"}));
        log.clear();
        VglNotifier::DeliverMotion(&elementB, 0.1f, 0.1f, 0, 0);
        // The key is reported at 0.1,0.1, the position left by the motion just before it.
        VglNotifier::DeliverKey(&elementB, 'k', 1, -1, -1, 0, 0);
        VglNotifier::DeliverWheel(&elementB, 2, 0.1f, 0.1f, 0, 0);
        VglNotifier::DeliverEnterLeave(&elementB, 0);
        EXPECT_EQ(log, (EventLog{"second:OnMouseMotion(0,0.1,0.1)", "second:OnKey(107,1,0.1,0.1)",
                                 "second:OnWheel(2,0.1,0.1)", "second:OnEnterLeave(0)"}));
        // Leaves only what the destructors log. Locals are destroyed in reverse order, so the
        // handlers are detached as third, second, first.
        log.clear();
    }
    // Destroyed hubs leave the list and detach their handlers.
    EXPECT_EQ(log, (EventLog{"third:OnDeactivate()", "second:OnDeactivate()", "first:OnDeactivate()"}));
    EXPECT_EQ(first.GetNotifier(), nullptr);
    // Walks whatever hubs remain instead of demanding an empty list; none of them may still answer
    // to elementA.
    for (auto* node = VglNotifier::GetAll().Head(); node; node = node->next)
        EXPECT_FALSE(node->element->IsFor(&elementA));
}

} // namespace
