// Injected input: taken over at the next frame, "down" and "up" in one frame only.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

// Feeds raw input into the engine's input state and checks what the following frames read. The
// setters only collect; StepFrames makes the engine take the collected values over, so a test
// injects first, steps, and then reads. Levels such as a held button persist from frame to frame,
// while edges, text and wheel movement last one frame. UnknownKey is the key count used as an
// index, one past the last valid key, so setting or reading it must have no effect.
constexpr int UnknownKey() {
    return platform::InputState::kKeys;
}

class Input : public testsupport::EngineTest {
protected:
    platform::InputState& State() { return Engine().Input(); }
};

TEST_F(Input, ButtonIsDownInTheFirstFrameItIsSeenPressedAndUpInTheFirstItIsSeenReleased) {
    State().SetJoystickButton(1, true);
    State().SetMouseButton(0, true);
    EXPECT_FALSE(State().GetJoystickButton(1));  // not before the next frame
    StepFrames(1);
    EXPECT_TRUE(State().GetJoystickButtonDown(1));
    EXPECT_TRUE(State().GetMouseButtonDown(0));
    // Nothing is injected before this step: the button stays held, but its "down" edge is over.
    StepFrames(1);
    EXPECT_TRUE(State().GetJoystickButton(1));
    EXPECT_FALSE(State().GetJoystickButtonDown(1));
    State().SetJoystickButton(1, false);
    StepFrames(1);
    EXPECT_TRUE(State().GetJoystickButtonUp(1));
    StepFrames(1);
    EXPECT_FALSE(State().GetJoystickButtonUp(1));
    // A button that was never pressed and a negative index both read as released.
    EXPECT_FALSE(State().GetJoystickButton(20));
    EXPECT_FALSE(State().GetMouseButton(-1));
}

TEST_F(Input, PressAndReleaseBetweenTwoFramesShowBothInTheNextFrame) {
    State().SetMouseButton(0, true);
    State().SetMouseButton(0, false);
    State().SetKey(0x41, true);
    State().SetKey(0x41, false);
    StepFrames(1);
    EXPECT_TRUE(State().GetMouseButtonDown(0));
    EXPECT_TRUE(State().GetMouseButtonUp(0));
    // The last injected value decides the held state, so it reads released although both edges are
    // reported.
    EXPECT_FALSE(State().GetMouseButton(0));
    EXPECT_TRUE(State().GetKeyDown(0x41));
    EXPECT_TRUE(State().GetKeyUp(0x41));
    StepFrames(1);
    EXPECT_FALSE(State().GetMouseButtonDown(0));
    EXPECT_FALSE(State().GetKeyUp(0x41));
}

TEST_F(Input, KeysTextAndWheelBelongToTheNextFrameOnly) {
    State().SetKey(0x10, true);
    State().AddInputString("ab");
    State().AddInputString("c");
    State().AddMouseScroll({0.0F, 2.0F});
    State().AddMouseScroll({-1.0F, 1.0F});
    State().SetKey(UnknownKey(), true);
    StepFrames(1);
    EXPECT_TRUE(State().GetKeyDown(0x10));
    EXPECT_EQ(State().InputString(), "abc");
    // Wheel movement adds up between frames: (0, 2) plus (-1, 1) gives (-1, 3).
    EXPECT_EQ(State().MouseScrollDelta(), (platform::Vector2{-1.0F, 3.0F}));
    StepFrames(1);
    EXPECT_TRUE(State().GetKey(0x10));
    EXPECT_FALSE(State().GetKeyDown(0x10));
    EXPECT_EQ(State().InputString(), "");
    EXPECT_EQ(State().MouseScrollDelta(), (platform::Vector2{}));
    EXPECT_FALSE(State().GetKey(UnknownKey()));
    EXPECT_FALSE(State().GetMouseButton(platform::InputState::kMouseButtons));
}

TEST_F(Input, NamedAxesReadTheInjectedValueClamped) {
    State().SetAxis("Horizontal", 0.5F);
    State().SetAxis("Vertical", -3.0F);
    State().SetMousePosition({100.0F, 50.0F, 0.0F});
    StepFrames(1);
    EXPECT_FLOAT_EQ(State().GetAxis("Horizontal"), 0.5F);
    // The axis range ends at -1, so the injected -3 reads as -1.
    EXPECT_FLOAT_EQ(State().GetAxis("Vertical"), -1.0F);
    EXPECT_EQ(State().MousePosition(), (platform::Vector3{100.0F, 50.0F, 0.0F}));
}

TEST_F(Input, UnknownAxisReadsZeroWithAnError) {
    EXPECT_FLOAT_EQ(State().GetAxis("Fire1"), 0.0F);
    EXPECT_TRUE(testsupport::EngineLogContains("Input axis Fire1 is not set up"));
}

}  // namespace
