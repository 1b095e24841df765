// The action stubs keep their word: instant ones complete inside Play, delayed ones in the
// n-th frame stepped after it, others only when told; stops and replays act on the pending
// completion. Run over both timings, as game-logic tests use them.

#include "battlefield/support/ActionStubs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic/KObject.h"
#include "support/EngineTest.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StoppableStubAction;
using battlefieldtest::StubActionKBehavior;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::structure::Key;

class ActionStubs : public testsupport::EngineTest,
                    public ::testing::WithParamInterface<StubTiming> {};

TEST_P(ActionStubs, ModelAndEngineStubsCompleteOnTheirTimingOncePerPlay) {
    const StubTiming timing = GetParam();
    auto model = KObject::Make<StoppableStubAction>(Key("Model"), timing);
    auto* engine = Engine().CreateObject("Engine")->AddBehavior<StubActionKBehavior>(timing);
    const CompletionCounter modelDone(*model);
    const CompletionCounter engineDone(*engine);
    StepFrames(1);
    model->Play();
    engine->Play();
    const int atOnce = timing.kind == StubTiming::Kind::Instant ? 1 : 0;
    EXPECT_EQ(modelDone.Count(), atOnce);
    EXPECT_EQ(engineDone.Count(), atOnce);
    StepFrames(timing.frames - 1);
    EXPECT_EQ(modelDone.Count(), atOnce) << "not before the n-th frame";
    StepFrames(1);
    EXPECT_EQ(modelDone.Count(), 1);
    EXPECT_EQ(engineDone.Count(), 1);
    EXPECT_EQ(modelDone.Frames(), engineDone.Frames());
    EXPECT_EQ(modelDone.Frames().front(), 1 + timing.frames);
    StepFrames(3);
    EXPECT_EQ(model->Trace(), "Play Completed");
    EXPECT_EQ(engine->Trace(), "Play Completed");
}

INSTANTIATE_TEST_SUITE_P(BothTimings, ActionStubs,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(3)),
                         [](const auto& a_info) { return a_info.param.Name(); });

class StubRules : public testsupport::EngineTest {};

TEST_F(StubRules, StopAndResetCancelSkipCompletesAndAReplayRestartsTheCount) {
    auto stub = KObject::Make<StoppableStubAction>(Key("Stub"), StubTiming::Frames(2));
    const CompletionCounter done(*stub);
    stub->Play();
    stub->Stop();
    StepFrames(3);
    EXPECT_EQ(done.Count(), 0);
    stub->Play();
    StepFrames(1);
    stub->Play();  // restarts: due two frames from now
    StepFrames(1);
    EXPECT_EQ(done.Count(), 0);
    StepFrames(1);
    EXPECT_EQ(done.Count(), 1);
    stub->Play();
    stub->ResetIt();
    stub->Skip();
    EXPECT_EQ(stub->Trace(), "Play Stop Play Play Completed Play Reset Skip Completed");

    auto never = KObject::Make<StoppableStubAction>(Key("Never"), StubTiming::Never());
    const CompletionCounter neverDone(*never);
    never->Play();
    StepFrames(5);
    EXPECT_EQ(neverDone.Count(), 0);
    never->Complete();
    EXPECT_EQ(neverDone.Count(), 1);
}

TEST_F(StubRules, AStubGoneBeforeItsFrameIsNotCalled) {
    {
        auto stub = KObject::Make<StoppableStubAction>(Key("Gone"), StubTiming::Frames(1));
        stub->Play();
    }
    StepFrames(2);  // the sanitizer build reports a call on the freed stub
}

}  // namespace
