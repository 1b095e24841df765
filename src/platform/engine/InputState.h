#pragma once
// InputState: the pointer, the named axes and the joystick buttons as the current
// frame sees them. Input is injected (by tests now, by a window later) and taken over
// in the input phase of the next Step: a button counts as "down" in the frame in
// which it was first seen pressed and as "up" in the frame in which it was first seen
// released. Screen coordinates are pixels with the origin at the bottom-left corner.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Vector.h"

namespace platform {

class InputState {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr int kJoystickButtons = 20;

    InputState();

    // Read side (the state of the current frame).
    [[nodiscard]] Vector3 MousePosition() const noexcept { return m_frame.mouse; }
    // Buttons 0 (left), 1 (right), 2 (middle); other numbers read false.
    [[nodiscard]] bool GetMouseButton(int a_button) const noexcept;
    [[nodiscard]] bool GetMouseButtonDown(int a_button) const noexcept;
    [[nodiscard]] bool GetMouseButtonUp(int a_button) const noexcept;
    // The named axes "Horizontal" and "Vertical" (-1 to 1); another name logs an engine error
    // and reads 0.
    [[nodiscard]] float GetAxis(std::string_view a_name) const;
    // Joystick buttons 0 to 19; other numbers read false.
    [[nodiscard]] bool GetJoystickButton(int a_button) const noexcept;
    [[nodiscard]] bool GetJoystickButtonDown(int a_button) const noexcept;
    [[nodiscard]] bool GetJoystickButtonUp(int a_button) const noexcept;

    // Injection side (seen from the next frame on).
    void SetMousePosition(Vector3 a_position) noexcept { m_pending.mouse = a_position; }
    void SetMouseButton(int a_button, bool a_pressed) noexcept;
    // An unknown axis name logs an engine error and changes nothing; values are clamped to
    // -1 to 1.
    void SetAxis(std::string_view a_name, float a_value);
    void SetJoystickButton(int a_button, bool a_pressed) noexcept;

private:
    friend class Engine;
    struct Snapshot {
        Vector3 mouse;
        std::array<bool, kMouseButtons> mouseButtons{};
        std::array<bool, kJoystickButtons> joystickButtons{};
        std::map<std::string, float, std::less<>> axes;
    };

    // The input phase: the injected state becomes the frame's state.
    void BeginFrame();

    Snapshot m_pending;
    Snapshot m_frame;
    Snapshot m_previous;
};

}  // namespace platform
