// Frame time: default frame time and the frame-rate setting, time scale, fixed steps.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

class Counter final : public platform::Behavior {
public:
    int fixedSteps = 0;
    float fixedDelta = 0.0F;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        // Read inside a fixed step, the delta is the fixed interval and not the frame's own time;
        // the test checks this through the stored value.
        fixedDelta = GetEngine().Time().DeltaTime();
    }
};

class Time : public testsupport::EngineTest {};

TEST_F(Time, DefaultFrameIsASixtiethOfASecondAndTheFrameRateSettingChangesIt) {
    StepFrames(1);
    EXPECT_FLOAT_EQ(Engine().Time().DeltaTime(), 1.0F / 60.0F);
    EXPECT_EQ(Engine().Time().FrameCount(), 1);
    Engine().Time().SetTargetFrameRate(30);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Engine().Time().UnscaledDeltaTime(), 1.0F / 30.0F);
    EXPECT_NEAR(Engine().Time().Time(), 1.0 / 60.0 + 1.0 / 30.0, 1e-9);
}

TEST_F(Time, TimeScaleScalesDeltaAndTimeButNotTheUnscaledOnes) {
    Engine().Time().SetTimeScale(0.5F);
    Engine().Step(0.1);
    EXPECT_FLOAT_EQ(Engine().Time().DeltaTime(), 0.05F);
    EXPECT_FLOAT_EQ(Engine().Time().UnscaledDeltaTime(), 0.1F);
    EXPECT_DOUBLE_EQ(Engine().Time().Time(), 0.05);
    EXPECT_DOUBLE_EQ(Engine().Time().UnscaledTime(), 0.1);
    // A refused scale leaves the previous one in force and is reported in the log.
    Engine().Time().SetTimeScale(-1.0F);
    EXPECT_FLOAT_EQ(Engine().Time().TimeScale(), 0.5F);
    EXPECT_TRUE(testsupport::EngineLogContains("The time scale must not be negative"));
}

TEST_F(Time, FixedStepsComeFromAnAccumulatorOfScaledTime) {
    auto* counter = Engine().CreateObject("Counter")->AddBehavior<Counter>();
    StepFrames(1);  // starts it
    // Steps that the starting frame may already have run are subtracted, so the count covers just
    // the 60 frames that follow: 60 / 60 s divided by 0.02 s is 50.
    const int before = counter->fixedSteps;
    StepFrames(60);  // one second at 50 fixed steps a second
    EXPECT_EQ(counter->fixedSteps - before, 50);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02F);
    // At scale 0 no scaled time is added up, so further frames bring no fixed steps.
    Engine().Time().SetTimeScale(0.0F);
    StepFrames(10);
    EXPECT_EQ(counter->fixedSteps - before, 50);
}

TEST_F(Time, BadFrameTimesAreRefusedWithAnError) {
    Engine().Step(-1.0);
    EXPECT_TRUE(testsupport::EngineLogContains("The frame time must be a finite"));
    // The refused frame must not move time at all, not even backwards.
    EXPECT_DOUBLE_EQ(Engine().Time().Time(), 0.0);
    // An interval of 0 would never use up the accumulated time, so the default of 0.02 stays.
    Engine().Time().SetFixedDeltaTime(0.0F);
    EXPECT_FLOAT_EQ(Engine().Time().FixedDeltaTime(), 0.02F);
}

class Stepper final : public platform::Behavior {
protected:
    // Calls back into the engine while its frame is still running, which must be refused rather
    // than nested.
    void Update() override { GetEngine().Step(); }
};

TEST_F(Time, SteppingFromInsideAFrameIsRefused) {
    Engine().CreateObject("Stepper")->AddBehavior<Stepper>();
    StepFrames(2);
    // Two outer frames count as two, so the refused inner calls added none.
    EXPECT_EQ(Engine().Time().FrameCount(), 2);
    EXPECT_TRUE(testsupport::EngineLogContains("Engine::Step was called from inside a frame"));
}

}  // namespace
