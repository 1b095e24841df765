#pragma once
// The input simulator behind the emulators: a mouse and a keyboard simulator that
// synthesise input on the engine's simulated desktop and in its input queue, never in
// the operating system. Whatever they do, the engine sees it from its next frame. Every
// operation returns its simulator so that calls can be chained; without a running engine
// an operation logs an engine error and does nothing.
//
// The simulated desktop has no time of its own, so the pauses (Sleep) do nothing: input
// given before and after a pause reaches the same next frame. Wait for frames with the
// emulators' routines instead.

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/engine/VirtualKeyCode.h"

namespace kel::testing {

// The keys the keyboard simulator presses are the engine's virtual keys.
using platform::VirtualKeyCode;

class KeyboardSimulator;

class MouseSimulator {
public:
    MouseSimulator(const MouseSimulator&) = delete;
    MouseSimulator& operator=(const MouseSimulator&) = delete;

    // The keyboard simulator of the same input simulator.
    [[nodiscard]] KeyboardSimulator& Keyboard() const noexcept { return *m_keyboard; }

    // Moves the cursor to normalised absolute coordinates of the primary display (0 to 65536
    // spans it; values beyond are clamped).
    MouseSimulator& MoveMouseTo(std::int64_t a_absoluteX, std::int64_t a_absoluteY);
    // Moves the cursor to a pixel position on the virtual desktop (truncated, clamped onto it).
    MouseSimulator& MoveMouseToPositionOnVirtualDesktop(double a_x, double a_y);
    // Moves the cursor by pixels (clamped onto the display).
    MouseSimulator& MoveMouseBy(int a_pixelDeltaX, int a_pixelDeltaY);

    MouseSimulator& LeftButtonDown();
    MouseSimulator& LeftButtonUp();
    MouseSimulator& LeftButtonClick();
    MouseSimulator& LeftButtonDoubleClick();
    MouseSimulator& RightButtonDown();
    MouseSimulator& RightButtonUp();
    MouseSimulator& RightButtonClick();
    MouseSimulator& RightButtonDoubleClick();
    // The extra buttons 1 and 2; another id logs an engine error and does nothing.
    MouseSimulator& XButtonDown(int a_buttonId);
    MouseSimulator& XButtonUp(int a_buttonId);
    MouseSimulator& XButtonClick(int a_buttonId);
    MouseSimulator& XButtonDoubleClick(int a_buttonId);
    // Wheel clicks, up (and right) positive.
    MouseSimulator& VerticalScroll(int a_scrollAmountInClicks);
    MouseSimulator& HorizontalScroll(int a_scrollAmountInClicks);
    // Does nothing (see above).
    MouseSimulator& Sleep(int a_millsecondsTimeout);
    MouseSimulator& Sleep(std::chrono::milliseconds a_timeout);

private:
    friend class InputSimulator;
    explicit MouseSimulator(KeyboardSimulator& a_keyboard) : m_keyboard(&a_keyboard) {}
    MouseSimulator& button(int a_button, bool a_pressed);

    KeyboardSimulator* m_keyboard;
};

class KeyboardSimulator {
public:
    KeyboardSimulator(const KeyboardSimulator&) = delete;
    KeyboardSimulator& operator=(const KeyboardSimulator&) = delete;

    // The mouse simulator of the same input simulator.
    [[nodiscard]] MouseSimulator& Mouse() const noexcept { return *m_mouse; }

    KeyboardSimulator& KeyDown(VirtualKeyCode a_key);
    KeyboardSimulator& KeyUp(VirtualKeyCode a_key);
    // Down, then up.
    KeyboardSimulator& KeyPress(VirtualKeyCode a_key);
    // Each key pressed in turn.
    KeyboardSimulator& KeyPress(std::span<const VirtualKeyCode> a_keys);
    // The modifiers down in order, the keys pressed, the modifiers up in reverse order.
    KeyboardSimulator& ModifiedKeyStroke(std::span<const VirtualKeyCode> a_modifiers,
                                         std::span<const VirtualKeyCode> a_keys);
    KeyboardSimulator& ModifiedKeyStroke(std::span<const VirtualKeyCode> a_modifiers,
                                         VirtualKeyCode a_key);
    KeyboardSimulator& ModifiedKeyStroke(VirtualKeyCode a_modifier,
                                         std::span<const VirtualKeyCode> a_keys);
    KeyboardSimulator& ModifiedKeyStroke(VirtualKeyCode a_modifier, VirtualKeyCode a_key);
    // Types the text as characters (UTF-8).
    KeyboardSimulator& TextEntry(std::string_view a_text);
    KeyboardSimulator& TextEntry(char a_character);
    // Does nothing (see above).
    KeyboardSimulator& Sleep(int a_millsecondsTimeout);
    KeyboardSimulator& Sleep(std::chrono::milliseconds a_timeout);

private:
    friend class InputSimulator;
    KeyboardSimulator() = default;

    MouseSimulator* m_mouse = nullptr;
};

// The pair of simulators.
class InputSimulator {
public:
    InputSimulator() : m_mouse(m_keyboard) { m_keyboard.m_mouse = &m_mouse; }
    InputSimulator(const InputSimulator&) = delete;
    InputSimulator& operator=(const InputSimulator&) = delete;

    [[nodiscard]] MouseSimulator& Mouse() noexcept { return m_mouse; }
    [[nodiscard]] KeyboardSimulator& Keyboard() noexcept { return m_keyboard; }

private:
    KeyboardSimulator m_keyboard;
    MouseSimulator m_mouse;
};

}  // namespace kel::testing
