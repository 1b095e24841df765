// Routines: first step inside the start call, nesting, waits, stopping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using enginetest::Trace;
using platform::Routine;
using Strings = std::vector<std::string>;

// Exercises coroutine routines: when they begin and resume, what stops them and when their frames
// are destroyed. Runner's routines note their progress in the shared trace, with the frame number
// in front, while Nester and Dropper make the destruction of a coroutine frame visible through
// destructors of locals inside it. The Routines fixture empties the trace for a new test. A test
// starts a routine on a behaviour, steps frames, interrupts it where needed and compares what was
// noted.
class Runner final : public platform::Behavior {
public:
    void Note(const std::string& a_what) {
        Trace().push_back(std::to_string(GetEngine().Time().FrameCount()) + " " + a_what);
    }

    Routine Inner() {
        Note("inner begin");
        co_yield platform::NextFrame{};
        Note("inner end");
    }
    // Yielding another routine runs it up to its first wait at once and suspends this one until it
    // has ended.
    Routine Outer() {
        Note("outer begin");
        co_yield Inner();
        Note("outer end");
        co_yield platform::NextFrame{};
        Note("outer done");
    }
    // Notes nothing before the wait, so an empty trace means that it is still waiting.
    Routine Wait(double a_seconds) {
        co_yield platform::WaitForSeconds{a_seconds};
        Note("waited");
    }
    // Has no end of its own, so the ticks stop only when something else stops the routine. The
    // first tick comes inside the start call.
    Routine Forever() {
        for (;;) {
            Note("tick");
            co_yield platform::NextFrame{};
        }
    }
    // Waits before it notes, so starting it leaves no entry.
    Routine FixedSteps() {
        for (;;) {
            co_yield platform::WaitForFixedStep{};
            Note("fixed " + std::to_string(GetEngine().Time().FixedStepCount()));
        }
    }
};

class Routines : public testsupport::EngineTest {
protected:
    // The trace is static and would otherwise still hold the notes of an earlier test.
    Routines() { Trace().clear(); }
    Runner& MakeRunner(const char* a_name = "Runner") {
        return *Engine().CreateObject(a_name)->AddBehavior<Runner>();
    }
};

TEST_F(Routines, FirstStepRunsInsideTheStartCallAndNestedRoutinesStartAtOnce) {
    Runner& runner = MakeRunner();
    const platform::RoutineHandle handle = runner.StartRoutine(runner.Outer());
    EXPECT_EQ(Trace(), (Strings{"0 outer begin", "0 inner begin"}));
    EXPECT_TRUE(runner.IsRoutineRunning(handle));
    StepFrames(3);
    // The outer routine resumes in the same step in which the inner one ends.
    EXPECT_EQ(Trace(), (Strings{"0 outer begin", "0 inner begin", "1 inner end", "1 outer end",
                                "2 outer done"}));
    EXPECT_FALSE(runner.IsRoutineRunning(handle));
}

struct WaitCase {
    float timeScale;
    double seconds;
    int framesUntilResumed;  // -1: not within 120 frames
};

class WaitForSecondsUnderTimeScale : public Routines,
                                     public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitForSecondsUnderTimeScale, ResumesAfterThatMuchScaledTime) {
    const WaitCase c = GetParam();
    Engine().Time().SetTimeScale(c.timeScale);
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Wait(c.seconds));
    // The predicate needs no runner: the first entry in the trace is the end of the wait.
    const bool resumed = StepUntil([] { return !Trace().empty(); }, 120);
    if (c.framesUntilResumed < 0) {
        EXPECT_FALSE(resumed);
    } else {
        ASSERT_TRUE(resumed);
        EXPECT_EQ(FramesStepped(), c.framesUntilResumed);
    }
}

// At 1/60 s a frame, 0.1 s takes 6 frames, 12 at half speed and 3 at double. A wait of zero
// seconds still costs one frame, even at scale zero, where a longer wait does not end.
INSTANTIATE_TEST_SUITE_P(Scales, WaitForSecondsUnderTimeScale,
                         ::testing::Values(WaitCase{1.0F, 0.1, 6}, WaitCase{0.5F, 0.1, 12},
                                           WaitCase{2.0F, 0.1, 3}, WaitCase{1.0F, 0.0, 1},
                                           WaitCase{0.0F, 0.1, -1}, WaitCase{0.0F, 0.0, 1}));

TEST_F(Routines, WaitingForSecondsUnderTimeScaleZeroGoesOnOnceTimeRunsAgain) {
    Engine().Time().SetTimeScale(0.0F);
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Wait(0.05));
    StepFrames(30);
    EXPECT_TRUE(Trace().empty());
    Engine().Time().SetTimeScale(1.0F);
    EXPECT_TRUE(StepUntil([] { return !Trace().empty(); }, 10));
    // The frames stepped by StepUntil are counted, not the 30 before it: 0.05 s is 3 frames, so
    // the time at scale zero added nothing to the wait.
    EXPECT_EQ(FramesStepped(), 3);
}

TEST_F(Routines, FixedStepWaitsResumeOncePerFixedStep) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.FixedSteps());
    Engine().Step(0.05);   // two fixed steps of 0.02 s, 0.01 s left over
    Engine().Step(0.005);  // none (0.015 s)
    Engine().Step(0.03);   // two (0.045 s)
    // Frame 2 has no entry because it had no fixed step. In frames 1 and 3 the routine resumes
    // twice within one frame, once for each fixed step.
    EXPECT_EQ(Trace(), (Strings{"1 fixed 1", "1 fixed 2", "3 fixed 3", "3 fixed 4"}));
}

enum class Interruption { DeactivateObject, DeactivateParent, DestroyObject, DisableBehavior };

struct StopCase {
    const char* name;
    Interruption interruption;
    bool stops;
};

class RoutineOwner : public Routines, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineOwner, StopsItsRoutinesWhenDeactivatedOrDestroyedButNotWhenDisabled) {
    const StopCase c = GetParam();
    platform::SceneObject* parent = Engine().CreateObject("Parent");
    platform::SceneObject* child = Engine().CreateObject("Child", parent);
    Runner* runner = child->AddBehavior<Runner>();
    const platform::RoutineHandle handle = runner->StartRoutine(runner->Forever());
    StepFrames(1);
    switch (c.interruption) {
        case Interruption::DeactivateObject:
            child->SetActive(false);
            break;
        case Interruption::DeactivateParent:
            parent->SetActive(false);
            break;
        case Interruption::DestroyObject:
            Engine().DestroyImmediate(child);
            // The behaviour is gone with its object, so the pointer is cleared and the check
            // through it is skipped.
            runner = nullptr;
            break;
        case Interruption::DisableBehavior:
            runner->SetEnabled(false);
            break;
    }
    if (runner != nullptr) {
        EXPECT_EQ(runner->IsRoutineRunning(handle), !c.stops);
    }
    child = nullptr;
    // Makes the child active again in the DeactivateParent case, which shows that its routine was
    // ended and not merely paused. In the DeactivateObject case the child's own flag stays off.
    parent->SetActive(true);
    StepFrames(2);
    // Both lists share the ticks of the start call and of the one frame before the interruption; a
    // routine that goes on adds one for each of the two frames after it.
    const Strings stopped = {"0 tick", "1 tick"};
    const Strings running = {"0 tick", "1 tick", "2 tick", "3 tick"};
    EXPECT_EQ(Trace(), c.stops ? stopped : running);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, RoutineOwner,
    ::testing::Values(StopCase{"DeactivateObject", Interruption::DeactivateObject, true},
                      StopCase{"DeactivateParent", Interruption::DeactivateParent, true},
                      StopCase{"DestroyObject", Interruption::DestroyObject, true},
                      StopCase{"DisableBehavior", Interruption::DisableBehavior, false}),
    [](const ::testing::TestParamInfo<StopCase>& a_info) {
        return std::string(a_info.param.name);
    });

TEST_F(Routines, RoutineCannotStartOnAnInactiveObject) {
    Runner& runner = MakeRunner("Sleeper");
    runner.Object().SetActive(false);
    const platform::RoutineHandle handle = runner.StartRoutine(runner.Forever());
    // A refused start gives an invalid handle and does not run the routine's first step either, so
    // "tick" is missing from the trace.
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(Trace().empty());
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Routine couldn't be started because the scene object 'Sleeper' is inactive!"));
    EXPECT_EQ(testsupport::EngineLog().back().type, platform::LogType::Warning);
}

// Counts how often it is destroyed, so that dropped coroutine frames can be seen.
struct Guard {
    // Keeps a reference, so the counter has to outlive the guard. Copying is deleted because a
    // copy would be counted as a second destruction.
    explicit Guard(int& a_count) : count(a_count) {}
    ~Guard() { ++count; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    int& count;
};

class Nester final : public platform::Behavior {
public:
    int destroyed = 0;
    Routine Inner() {
        const Guard guard(destroyed);
        for (;;) {
            co_yield platform::NextFrame{};
        }
    }
    Routine Outer() {
        const Guard guard(destroyed);
        co_yield Inner();
    }
    Routine StopsItself() {
        co_yield platform::NextFrame{};
        // A coroutine frame must not be destroyed while it is running, so the code goes on after
        // this call up to the next wait and the count below still rises to 1.
        Object().SetActive(false);  // stops this very routine while it runs
        ++destroyed;
        co_yield platform::NextFrame{};
        ++destroyed;  // never reached
    }
};

TEST_F(Routines, StoppingARoutineDropsItsNestedRoutinesToo) {
    auto* nester = Engine().CreateObject("Nester")->AddBehavior<Nester>();
    const platform::RoutineHandle handle = nester->StartRoutine(nester->Outer());
    StepFrames(2);
    EXPECT_EQ(nester->destroyed, 0);
    nester->StopRoutine(handle);
    // One for the frame of Outer and one for the frame of Inner it was waiting on. Both are gone
    // when StopRoutine returns, without a further frame.
    EXPECT_EQ(nester->destroyed, 2);
    EXPECT_FALSE(nester->IsRoutineRunning(handle));
}

// Notes when its routines' frames are dropped.
class Dropper final : public platform::Behavior {
public:
    Routine Named(std::string a_name) {
        // The local lives in the coroutine frame, so its destructor runs when the endless routine
        // is dropped, not at the end of a normal run.
        struct Note {
            std::string name;
            ~Note() { Trace().push_back(name + " dropped"); }
        } const note{std::move(a_name)};
        for (;;) {
            co_yield platform::NextFrame{};
        }
    }
};

TEST_F(Routines, DestroyingABehaviorDropsEachOfItsRoutinesInStartOrderAndNoOtherOne) {
    auto* first = Engine().CreateObject("First")->AddBehavior<Dropper>();
    auto* second = Engine().CreateObject("Second")->AddBehavior<Dropper>();
    first->StartRoutine(first->Named("a"));
    second->StartRoutine(second->Named("other"));
    const platform::RoutineHandle b = first->StartRoutine(first->Named("b"));
    first->StartRoutine(first->Named("c"));
    // Stopping "b" drops it at once, which puts it ahead of "a" in the trace. It must not be
    // dropped a second time with its behaviour.
    first->StopRoutine(b);
    StepFrames(1);
    Engine().DestroyImmediate(&first->Object());
    // "other" belongs to the second behaviour, which is still alive here, although it was started
    // between "a" and "b".
    EXPECT_EQ(Trace(), (Strings{"b dropped", "a dropped", "c dropped"}));
}

TEST_F(Routines, RoutineThatDeactivatesItsOwnObjectEndsAfterThatStep) {
    auto* nester = Engine().CreateObject("Nester")->AddBehavior<Nester>();
    nester->StartRoutine(nester->StopsItself());
    StepFrames(3);
    // The second increment would make this 2; it stays behind the wait at which the stopped
    // routine ends.
    EXPECT_EQ(nester->destroyed, 1);
}

TEST_F(Routines, AStartedRoutineCannotBeStartedAgain) {
    Runner& runner = MakeRunner();
    Routine routine = runner.Forever();
    // Starting takes the routine over by move and leaves the local empty, so the second start has
    // nothing to run and returns an invalid handle.
    EXPECT_TRUE(runner.StartRoutine(std::move(routine)).IsValid());
    EXPECT_FALSE(routine.IsValid());  // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_FALSE(runner.StartRoutine(std::move(routine)).IsValid());
}

}  // namespace
