// Gamepads merged into the engine's joystick buttons and its two axes.

#include "platform/engine/GamepadInput.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace {

using Button = platform::GamepadInput::Button;
using StickAxis = platform::GamepadInput::StickAxis;

class Gamepad : public testsupport::EngineTest {
protected:
    platform::InputState& State() { return Engine().Input(); }
    // The axes as the next frame sees them.
    std::pair<float, float> Axes() {
        // Axis changes show only after a frame, so this steps one before reading. Tests also rely
        // on that step to bring button changes into view.
        StepFrames(1);
        return {State().GetAxis("Horizontal"), State().GetAxis("Vertical")};
    }

    // Remembers the state of each pad by its id and merges it into the input state passed to every
    // call.
    platform::GamepadInput m_pads;
};

TEST_F(Gamepad, ButtonsAreNumberedByPositionAndTheArrowsAreNoButtons) {
    const std::pair<Button, int> cases[] = {
        {Button::West, 0},        {Button::South, 1},        {Button::East, 2},
        {Button::North, 3},       {Button::LeftShoulder, 4}, {Button::RightShoulder, 5},
        {Button::Back, 8},        {Button::Start, 9},        {Button::LeftStick, 10},
        {Button::RightStick, 11}, {Button::Guide, 12},       {Button::ArrowUp, -1},
        {Button::ArrowDown, -1},  {Button::ArrowLeft, -1},   {Button::ArrowRight, -1},
    };
    for (const auto& [button, number] : cases) {
        EXPECT_EQ(platform::GamepadInput::JoystickButton(button), number)
            << static_cast<int>(button);
        // The arrows have no joystick button to watch, so the press and release below would have
        // nothing to check.
        if (number < 0) {
            continue;
        }
        // Pad 7 was never added; its first event is enough to make it known.
        m_pads.SetButton(7, button, true, State());
        StepFrames(1);
        EXPECT_TRUE(State().GetJoystickButtonDown(number)) << number;
        m_pads.SetButton(7, button, false, State());
        StepFrames(1);
        EXPECT_TRUE(State().GetJoystickButtonUp(number)) << number;
    }
}

TEST_F(Gamepad, AStickInsideTheDeadZoneReadsExactlyTheMiddle) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The zone reaches up to and including 0.2, and the rest is stretched to the full range: 0.6
    // becomes (0.6 - 0.2) / 0.8 = 0.5. Values past 1 are limited and NaN counts as the middle.
    const std::pair<float, float> cases[] = {
        {0.0F, 0.0F},   {0.1F, 0.0F}, {-0.2F, 0.0F},  {nan, 0.0F},  {0.6F, 0.5F},
        {-0.6F, -0.5F}, {1.0F, 1.0F}, {-1.0F, -1.0F}, {3.0F, 1.0F},
    };
    for (const auto& [raw, expected] : cases) {
        m_pads.SetStick(1, StickAxis::X, raw, State());
        // The opposite value on the other axis shows that the two are not mixed up and that
        // neither sign is turned.
        m_pads.SetStick(1, StickAxis::Y, -raw, State());
        const auto [horizontal, vertical] = Axes();
        EXPECT_FLOAT_EQ(horizontal, expected) << raw;
        EXPECT_FLOAT_EQ(vertical, -expected) << raw;
    }
}

TEST_F(Gamepad, ArrowsMoveTheAxesOverTheStickWhileHeld) {
    m_pads.SetStick(1, StickAxis::X, 1.0F, State());
    m_pads.SetButton(1, Button::ArrowLeft, true, State());
    m_pads.SetButton(1, Button::ArrowUp, true, State());
    EXPECT_EQ(Axes(), std::make_pair(-1.0F, 1.0F));
    m_pads.SetButton(1, Button::ArrowRight, true, State());  // both ways at once: the middle
    EXPECT_EQ(Axes(), std::make_pair(0.0F, 1.0F));
    m_pads.SetButton(1, Button::ArrowLeft, false, State());
    m_pads.SetButton(1, Button::ArrowRight, false, State());
    m_pads.SetButton(1, Button::ArrowUp, false, State());
    EXPECT_EQ(Axes(), std::make_pair(1.0F, 0.0F));  // the stick again
    // Arrows act on the axes alone; pressing them must not show up as a button.
    EXPECT_FALSE(State().GetJoystickButton(0));
}

TEST_F(Gamepad, SeveralPadsShowAsOneAndAPadThatGoesLetsGo) {
    m_pads.SetButton(1, Button::South, true, State());
    m_pads.SetButton(2, Button::South, true, State());
    m_pads.SetStick(1, StickAxis::X, 0.6F, State());
    // Pad 1's 0.6 counts as 0.5 after the dead zone, so pad 2's -1 is further out and wins whole;
    // the two are not added.
    m_pads.SetStick(2, StickAxis::X, -1.0F, State());
    m_pads.SetButton(2, Button::East, true, State());
    EXPECT_EQ(Axes().first, -1.0F);  // the pad furthest from the middle
    EXPECT_TRUE(State().GetJoystickButton(1) && State().GetJoystickButton(2));
    // A shared button is released only when the last pad holding it lets go.
    m_pads.SetButton(1, Button::South, false, State());  // still held by pad 2
    StepFrames(1);
    EXPECT_TRUE(State().GetJoystickButton(1));
    m_pads.Remove(2, State());
    // With pad 2 gone, pad 1's stick shows again. The frame stepped here also makes the release of
    // East, held by pad 2 alone, visible to the checks below.
    EXPECT_FLOAT_EQ(Axes().first, 0.5F);
    EXPECT_FALSE(State().GetJoystickButton(1));
    EXPECT_TRUE(State().GetJoystickButtonUp(2));
    m_pads.Remove(1, State());
    EXPECT_EQ(Axes().first, 0.0F);
    EXPECT_EQ(m_pads.PadCount(), 0u);
}

TEST_F(Gamepad, AnAxisAnotherWriterSetIsKeptWhileNoPadMovesIt) {
    m_pads.Add(1);
    // The pads must not write their resting 0 over this value on every event; they take the axis
    // over only once a stick leaves the middle.
    State().SetAxis("Horizontal", 0.25F);  // a drag turning a camera
    m_pads.SetButton(1, Button::South, true, State());
    m_pads.SetStick(1, StickAxis::Y, 0.1F, State());  // inside the dead zone: no change
    EXPECT_EQ(Axes().first, 0.25F);
    m_pads.SetStick(1, StickAxis::X, -1.0F, State());
    EXPECT_EQ(Axes().first, -1.0F);
}

}  // namespace
