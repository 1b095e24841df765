#pragma once
// InputState: the pointer, the mouse buttons and wheel, the keyboard, the typed text,
// the named axes and the joystick buttons as the current frame sees them. Input is
// injected (by tests and the simulated desktop now, by a window later) and taken over in
// the input phase of the next Step: a button or key counts as "down" in the frame in
// which its press is first seen and as "up" in the frame in which its release is first
// seen, so a press and a release injected between two frames show both in the next one.
// Screen coordinates are pixels with the origin at the bottom-left corner.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/engine/VirtualKeyCode.h"

namespace platform {

// One piece of injected pointer or keyboard input, kept in the order it was injected so
// that the event system sees a press, a move and a release between two frames as they
// happened.
struct InputEvent {
    enum class Kind {
        PointerMove,  // position
        ButtonDown,   // code: the mouse button
        ButtonUp,     // code: the mouse button
        KeyDown,      // code: the virtual-key code (a press, or the repeat of a held key)
        Text,         // text: typed text (UTF-8)
        Scroll,       // position: the wheel clicks (y vertical, x horizontal)
    };
    Kind kind = Kind::PointerMove;
    Vector2 position;
    int code = 0;
    std::string text;
};

class InputState {
public:
    // Buttons 0 (left), 1 (right), 2 (middle), 3 and 4 (the extra buttons).
    static constexpr int kMouseButtons = 5;
    static constexpr int kJoystickButtons = 20;
    // Keys are named by their virtual-key codes, 0 to 255.
    static constexpr int kKeys = 256;

    InputState();

    // Read side (the state of the current frame).
    [[nodiscard]] Vector3 MousePosition() const noexcept { return m_frame.mouse; }
    // Other button numbers read false.
    [[nodiscard]] bool GetMouseButton(int a_button) const noexcept;
    [[nodiscard]] bool GetMouseButtonDown(int a_button) const noexcept;
    [[nodiscard]] bool GetMouseButtonUp(int a_button) const noexcept;
    // The wheel movement since the last frame, in clicks (y vertical, x horizontal).
    [[nodiscard]] Vector2 MouseScrollDelta() const noexcept { return m_frame.scroll; }
    // Keys by virtual-key code; other codes read false.
    [[nodiscard]] bool GetKey(int a_key) const noexcept;
    [[nodiscard]] bool GetKeyDown(int a_key) const noexcept;
    [[nodiscard]] bool GetKeyUp(int a_key) const noexcept;
    [[nodiscard]] bool GetKey(VirtualKeyCode a_key) const noexcept { return GetKey(Code(a_key)); }
    [[nodiscard]] bool GetKeyDown(VirtualKeyCode a_key) const noexcept {
        return GetKeyDown(Code(a_key));
    }
    [[nodiscard]] bool GetKeyUp(VirtualKeyCode a_key) const noexcept {
        return GetKeyUp(Code(a_key));
    }
    // The text typed since the last frame (UTF-8).
    [[nodiscard]] const std::string& InputString() const noexcept { return m_frame.text; }
    // The pointer moves, mouse button presses and releases, key presses and repeats, typed
    // text and wheel clicks of this frame, in the order they were injected (changes that
    // change nothing are left out).
    [[nodiscard]] const std::vector<InputEvent>& Events() const noexcept { return m_frame.events; }
    // The named axes "Horizontal" and "Vertical" (-1 to 1); another name logs an engine error
    // and reads 0.
    [[nodiscard]] float GetAxis(std::string_view a_name) const;
    // Joystick buttons 0 to 19; other numbers read false.
    [[nodiscard]] bool GetJoystickButton(int a_button) const noexcept;
    [[nodiscard]] bool GetJoystickButtonDown(int a_button) const noexcept;
    [[nodiscard]] bool GetJoystickButtonUp(int a_button) const noexcept;

    // Injection side (seen from the next frame on). Unknown button and key numbers are ignored.
    void SetMousePosition(Vector3 a_position);
    void SetMouseButton(int a_button, bool a_pressed);
    // Adds wheel clicks (y vertical, up positive; x horizontal, right positive).
    void AddMouseScroll(Vector2 a_clicks);
    void SetKey(int a_key, bool a_pressed);
    void SetKey(VirtualKeyCode a_key, bool a_pressed) { SetKey(Code(a_key), a_pressed); }
    // The keyboard's repeat of a held key: a key press event (for editing text), the key's
    // state unchanged. A key that is not held is ignored.
    void RepeatKey(int a_key);
    void RepeatKey(VirtualKeyCode a_key) { RepeatKey(Code(a_key)); }
    // Appends typed text.
    void AddInputString(std::string_view a_text);
    // An unknown axis name logs an engine error and changes nothing; values are clamped to
    // -1 to 1.
    void SetAxis(std::string_view a_name, float a_value);
    void SetJoystickButton(int a_button, bool a_pressed) noexcept;

private:
    friend class Engine;

    static constexpr int Code(VirtualKeyCode a_key) noexcept { return static_cast<int>(a_key); }

    // Held state and the presses and releases seen since the last frame.
    template <int N>
    struct Buttons {
        std::array<bool, N> held{};
        std::array<bool, N> pressed{};
        std::array<bool, N> released{};

        [[nodiscard]] bool Held(int a_index) const noexcept { return At(held, a_index); }
        [[nodiscard]] bool Down(int a_index) const noexcept { return At(pressed, a_index); }
        [[nodiscard]] bool Up(int a_index) const noexcept { return At(released, a_index); }
        // Records the change; false when it changes nothing (or the index is unknown).
        bool Set(int a_index, bool a_pressed) noexcept;
        void ClearTransitions() noexcept {
            pressed.fill(false);
            released.fill(false);
        }

    private:
        static bool At(const std::array<bool, N>& a_flags, int a_index) noexcept {
            return a_index >= 0 && a_index < N && a_flags[static_cast<std::size_t>(a_index)];
        }
    };
    struct Snapshot {
        Vector3 mouse;
        Vector2 scroll;
        std::string text;
        Buttons<kMouseButtons> mouseButtons;
        Buttons<kJoystickButtons> joystickButtons;
        Buttons<kKeys> keys;
        std::map<std::string, float, std::less<>> axes;
        std::vector<InputEvent> events;
    };

    // The input phase: the injected state becomes the frame's state.
    void BeginFrame();

    Snapshot m_pending;
    Snapshot m_frame;
};

template <int N>
bool InputState::Buttons<N>::Set(int a_index, bool a_pressed) noexcept {
    if (a_index < 0 || a_index >= N) {
        return false;
    }
    const auto index = static_cast<std::size_t>(a_index);
    if (held[index] == a_pressed) {
        return false;
    }
    held[index] = a_pressed;
    (a_pressed ? pressed : released)[index] = true;
    return true;
}

}  // namespace platform
