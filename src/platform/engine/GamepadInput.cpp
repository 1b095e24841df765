/*
 * Keeps the last reported state of each pad and merges them all into one set of buttons and two
 * axes. SetButton, SetStick and Remove store their change and then call apply, which builds the
 * merged state anew from the pads, so a released button or a departed pad needs no undoing of its
 * own.
 */
#include "platform/engine/GamepadInput.h"

#include <cmath>

#include "platform/engine/InputState.h"

namespace platform {
namespace {

constexpr std::size_t Index(GamepadInput::Button a_button) noexcept {
    return static_cast<std::size_t>(a_button);
}

// The stick's value with the dead zone taken out.
float Shaped(float a_value) noexcept {
    if (!(std::fabs(a_value) > GamepadInput::kDeadZone)) {  // NaN included
        return 0.0F;
    }
    // The value starts from 0 at the edge of the dead zone instead of jumping: 0.6 gives (0.6 -
    // 0.2) / 0.8 = 0.5, and 1.2 is first held to 1.
    const float magnitude = (std::fmin(std::fabs(a_value), 1.0F) - GamepadInput::kDeadZone) /
                            (1.0F - GamepadInput::kDeadZone);
    return std::copysign(magnitude, a_value);
}

// An axis of a pad: -1, 0 or 1 from its two opposite arrows while either is held, else the
// stick's value.
float Axis(bool a_negative, bool a_positive, float a_stick) noexcept {
    if (!a_negative && !a_positive) {
        return a_stick;
    }
    // Opposite arrows held together cancel to 0, and the stick still doesn't count.
    return (a_positive ? 1.0F : 0.0F) - (a_negative ? 1.0F : 0.0F);
}

}  // namespace

// The table must keep step with the enum: a Button added without an entry here would get a 0 at
// the table's end, which is the west button's number.
int GamepadInput::JoystickButton(Button a_button) noexcept {
    // In the order of Button: south, east, west, north, the shoulders, back, start, the
    // sticks, guide; the four arrows have none.
    constexpr std::array<int, Index(Button::Count)> kNumbers = {1,  2,  0,  3,  4,  5,  8, 9,
                                                                10, 11, 12, -1, -1, -1, -1};
    return a_button < Button::Count ? kNumbers[Index(a_button)] : -1;
}

void GamepadInput::Add(std::int32_t a_pad) {
    // A pad that is already known keeps its state when it is added again.
    m_pads.try_emplace(a_pad);
}

void GamepadInput::Remove(std::int32_t a_pad, InputState& a_input) {
    if (m_pads.erase(a_pad) > 0) {
        apply(a_input);
    }
}

void GamepadInput::SetButton(std::int32_t a_pad, Button a_button, bool a_pressed,
                             InputState& a_input) {
    if (a_button >= Button::Count) {
        return;
    }
    m_pads[a_pad].held[Index(a_button)] = a_pressed;
    apply(a_input);
}

void GamepadInput::SetStick(std::int32_t a_pad, StickAxis a_axis, float a_value,
                            InputState& a_input) {
    Pad& pad = m_pads[a_pad];
    (a_axis == StickAxis::X ? pad.stickX : pad.stickY) = Shaped(a_value);
    apply(a_input);
}

void GamepadInput::apply(InputState& a_input) {
    std::array<bool, static_cast<std::size_t>(Button::Count)> held{};
    float horizontal = 0.0F;
    float vertical = 0.0F;
    for (const auto& [id, pad] : m_pads) {
        for (std::size_t i = 0; i < held.size(); ++i) {
            held[i] = held[i] || pad.held[i];
        }
        const float x = Axis(pad.held[Index(Button::ArrowLeft)],
                             pad.held[Index(Button::ArrowRight)], pad.stickX);
        const float y =
            Axis(pad.held[Index(Button::ArrowDown)], pad.held[Index(Button::ArrowUp)], pad.stickY);
        // Only a larger deflection replaces the value, so on a tie the pad with the lowest id
        // wins: -0.5 from pad 1 stands against 0.5 from pad 2.
        if (std::fabs(x) > std::fabs(horizontal)) {
            horizontal = x;
        }
        if (std::fabs(y) > std::fabs(vertical)) {
            vertical = y;
        }
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        const int button = JoystickButton(static_cast<Button>(i));
        if (button >= 0) {
            a_input.SetJoystickButton(button, held[i]);
        }
    }
    if (horizontal != m_horizontal) {
        m_horizontal = horizontal;
        a_input.SetAxis("Horizontal", horizontal);
    }
    if (vertical != m_vertical) {
        m_vertical = vertical;
        a_input.SetAxis("Vertical", vertical);
    }
}

}  // namespace platform
