#pragma once
// GamepadInput: the gamepads a host sees, merged into the engine's joystick buttons and its
// "Horizontal" and "Vertical" axes, as one pad would show them.
//
// Buttons are named by position and numbered as the engine's joystick buttons are, in the
// layout of a pad with face buttons Square, Cross, Circle and Triangle: 0 west, 1 south,
// 2 east, 3 north, 4 left shoulder, 5 right shoulder, 8 back, 9 start, 10 and 11 the left
// and right stick pressed, 12 the guide button. A button is held while any pad holds it.
//
// The axes come from each pad's left stick (right and up positive, -1 to 1) or, while an
// arrow of its directional pad is held, from the arrows (-1, 0 or 1 per axis). A stick
// inside the dead zone reads exactly 0, so a stick at rest is in the middle; beyond it the
// value is rescaled to run from 0 to 1. Of several pads the one furthest from the middle
// wins, per axis. An axis is written only when the merged value changes, so other writers
// of the same axis (a drag that turns a camera) keep theirs while no pad moves.

#include <array>
#include <cstdint>
#include <map>

namespace platform {

class InputState;

class GamepadInput {
public:
    enum class Button : std::uint8_t {
        South,
        East,
        West,
        North,
        LeftShoulder,
        RightShoulder,
        Back,
        Start,
        LeftStick,
        RightStick,
        Guide,
        ArrowUp,
        ArrowDown,
        ArrowLeft,
        ArrowRight,
        Count
    };
    enum class StickAxis : std::uint8_t { X, Y };

    // The part of a stick's travel that reads as the middle.
    static constexpr float kDeadZone = 0.2F;

    // The engine's joystick button of a button; -1 for the arrows, which move the axes.
    [[nodiscard]] static int JoystickButton(Button a_button) noexcept;

    // A pad came (nothing changes until it reports).
    void Add(std::int32_t a_pad);
    // A pad went: what it held is let go and its stick no longer counts.
    void Remove(std::int32_t a_pad, InputState& a_input);
    // A button of the pad went down or up; a pad not added yet is added.
    void SetButton(std::int32_t a_pad, Button a_button, bool a_pressed, InputState& a_input);
    // One axis of the pad's left stick, -1 to 1, right and up positive (NaN reads 0).
    void SetStick(std::int32_t a_pad, StickAxis a_axis, float a_value, InputState& a_input);

    [[nodiscard]] std::size_t PadCount() const noexcept { return m_pads.size(); }

private:
    struct Pad {
        std::array<bool, static_cast<std::size_t>(Button::Count)> held{};
        float stickX = 0.0F;
        float stickY = 0.0F;
    };

    // Writes the merged state of every pad into the input.
    void apply(InputState& a_input);

    std::map<std::int32_t, Pad> m_pads;
    float m_horizontal = 0.0F;  // the axes as last written
    float m_vertical = 0.0F;
};

}  // namespace platform
