// Waits and delays in the frame loop, under the fixture's fixed frame times and the
// engine's seeded random source; their timers leave the timer factory with them.

#include <gtest/gtest.h>

#include <memory>

#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/DelayAction.h"
#include "battlefield/game/actionsystem/WaitAction.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/extension/timer/KTimerFactory.h"
#include "platform/engine/RandomSource.h"
#include "support/EngineTest.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StoppableStubAction;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::extension::timer::KTimerFactory;
using kel::game::actionsystem::ActionPlayMode;
using kel::game::actionsystem::ActionSequence;
using kel::game::actionsystem::DelayAction;
using kel::game::actionsystem::WaitAction;
using kel::structure::Key;

// Plays waits and delays on a hand-stepped engine and checks when they complete. A test either
// steps a chosen number of seconds with Engine().Step or lets whole frames of fixed length pass
// with StepFrames. A CompletionCounter is connected before the play it is to observe, and it keeps
// both the number of completions and the frames they fell in. The interval of a play is read from
// the action's timer after Play, as that is when it is drawn.
class TimedActions : public testsupport::EngineTest {};

TEST_F(TimedActions, AWaitCompletesOnceItsTimerExceedsTheWaitAndAStopResetsWithoutCompleting) {
    auto wait = KObject::Make<WaitAction>(Key("Wait"), 0.5F, 0.5F);
    const CompletionCounter completed(*wait);
    wait->Init();
    wait->Play();
    // 0.25 and 0.5 are exact in binary, so two steps add up to precisely the wait. The count of 0
    // thus pins a strict comparison and does not hang on rounding.
    Engine().Step(0.25);
    Engine().Step(0.25);
    EXPECT_EQ(completed.Count(), 0) << "0.5 s is not more than the wait";
    Engine().Step(0.25);
    EXPECT_EQ(completed.Count(), 1);

    wait->Play();
    Engine().Step(0.25);
    wait->Stop();
    const auto& timer = wait->WaitTimer().Timer();
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.0F);
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(timer.Completed());
    // Two seconds are four times the wait, so a timer left running by the stop would complete here
    // and raise the count to 2.
    Engine().Step(2.0);
    EXPECT_EQ(completed.Count(), 1);
    wait->Play();  // a stopped wait can be played again, from zero
    Engine().Step(0.25);
    Engine().Step(0.3);
    EXPECT_EQ(completed.Count(), 2);
}

TEST_F(TimedActions, EveryPlayDrawsItsOwnTimeFromTheEnginesSeededRandomSource) {
    // Two sources with one seed give the same numbers in the same order. The engine is seeded
    // before the wait is made, so one extra draw, at construction or in a play, would shift every
    // later comparison.
    Engine().Random().Seed(7);
    platform::RandomSource expected;
    expected.Seed(7);
    auto wait = KObject::Make<WaitAction>(Key("Wait"), 0.25F, 2.0F);
    for (int play = 0; play < 3; ++play) {
        wait->Play();
        const float interval = wait->WaitTimer().Timer().Interval();
        EXPECT_FLOAT_EQ(interval, expected.Range(0.25F, 2.0F)) << play;
        EXPECT_GE(interval, 0.25F);
        EXPECT_LE(interval, 2.0F);
    }
}

TEST_F(TimedActions, AWaitOfZeroEndsAtTheFirstFrameThatAddsTime) {
    auto wait = KObject::Make<WaitAction>(Key("Wait"), 0.0F, 0.0F);
    const CompletionCounter completed(*wait);
    wait->Play();
    // At scale 0 frames still run but add nothing, and an elapsed time of 0 is not more than a
    // wait of 0.
    Engine().Time().SetTimeScale(0.0F);
    StepFrames(3);
    EXPECT_EQ(completed.Count(), 0) << "no time passed";
    Engine().Time().SetTimeScale(1.0F);
    StepFrames(1);
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(TimedActions, ADelayPlaysItsActionOnceTheTimerFiresAndCompletesWithIt) {
    Engine().Random().Seed(3);
    auto decorated = KObject::Make<StoppableStubAction>(Key("Fire"), StubTiming::Frames(2));
    auto delay = KObject::Make<DelayAction>(decorated, 0.0F, 0.75F);
    const CompletionCounter completed(*delay);
    EXPECT_EQ(delay->Id(), Key("Fire"));
    delay->Init();
    delay->Play();
    const float drawn = delay->DelayTimer().Timer().Interval();
    ASSERT_GT(drawn, 0.0F);
    ASSERT_LE(drawn, 0.75F);
    EXPECT_EQ(decorated->Trace(), "Init");
    // 120 frames are 2 s, well over the longest delay of 0.75 s, so running out of frames means
    // the action was never played.
    ASSERT_TRUE(StepUntil([&] { return decorated->Count("Play") == 1; }, 120));
    EXPECT_GT(Engine().Time().Time(), drawn - 1e-6);
    EXPECT_EQ(completed.Count(), 0);
    // The delay is not done when its timer fires: the stub needs two frames after its Play, and
    // the delay completes with it.
    StepFrames(2);
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_EQ(decorated->Trace(), "Init Play Completed");
}

TEST_F(TimedActions, TheirTimersLeaveTheFactoryWhenTheyGoAway) {
    KTimerFactory* factory = KTimerFactory::Instance();
    // The factory is one shared instance and may hold other timers, so counts are compared with
    // the one taken here.
    const std::size_t before = factory->TimerCount();
    {
        auto wait = KObject::Make<WaitAction>(Key("Wait"), 1.0F, 1.0F);
        auto delay = KObject::Make<DelayAction>(
            KObject::Make<StoppableStubAction>(Key("Hit"), StubTiming::Instant()), 1.0F, 1.0F);
        wait->Play();
        delay->Play();
        EXPECT_EQ(factory->TimerCount(), before + 2);
    }
    EXPECT_EQ(factory->TimerCount(), before);
    // 90 frames are 1.5 s, longer than both 1 s intervals.
    StepFrames(90);  // the released timers are not advanced, nothing is called
}

TEST_F(TimedActions, ASequenceOfWaitsRunsInTheFrameLoopOnFixedFrames) {
    auto sequence = KObject::Make<ActionSequence>(Key("Sequence"));
    // Neither wait is a multiple of a frame: 0.11 lies between 6/60 and 7/60, 0.06 between 3/60
    // and 4/60. Rounding therefore cannot move a completion to another frame.
    auto first = KObject::Make<WaitAction>(Key("First"), 0.11F, 0.11F);
    auto second = KObject::Make<WaitAction>(Key("Second"), 0.06F, 0.06F);
    sequence->Push(first, ActionPlayMode::Wait);
    sequence->Push(second, ActionPlayMode::Optional);
    const CompletionCounter firstDone(*first);
    const CompletionCounter done(*sequence);
    sequence->Play();
    StepFrames(12);
    // 1/60 s frames: the first wait ends in frame 7 (7/60 > 0.11). The second, started from
    // its slot, is advanced in that same frame (its timer comes later in the factory's
    // list) and ends in frame 10 (4/60 > 0.06).
    EXPECT_EQ(firstDone.Frames(), (std::vector<std::int64_t>{7}));
    EXPECT_EQ(done.Frames(), (std::vector<std::int64_t>{10}));
}

}  // namespace
