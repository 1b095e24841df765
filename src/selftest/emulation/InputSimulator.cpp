/*
 * Turns mouse and keyboard operations into calls on the running engine: cursor moves go to its
 * desktop, while buttons, keys, wheel and text go to its input. Each primitive looks the engine up
 * again through TargetEngine and then returns its own simulator, so the simulators store no engine
 * pointer and no pressed state. Clicks, double clicks and key strokes are chains of these
 * primitives, so without an engine they log once for each step.
 */
#include "selftest/emulation/InputSimulator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace kel::testing {
namespace {

// The running engine; logs an engine error when there is none.
platform::Engine* TargetEngine() {
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (engine == nullptr) {
        platform::LogError("No engine is running: the simulated input is dropped");
    }
    return engine;
}

// The value truncated toward zero, within a range no pixel arithmetic can overflow; NaN
// gives 0.
std::int64_t TruncatePixels(double a_value) {
    constexpr double kLimit = 1099511627776.0;  // 2^40
    // NaN must be caught before the clamp: its comparisons are all false, so clamp would return
    // it, and converting NaN to an integer is undefined.
    if (std::isnan(a_value)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(a_value, -kLimit, kLimit));
}

// The engine's mouse button of an extra button id (1 and 2), or -1.
int ExtraButton(int a_buttonId) {
    if (a_buttonId == 1 || a_buttonId == 2) {
        // Buttons 0 and 1 are left and right, so the extra ids follow further on: id 1 gives
        // button 3 and id 2 gives button 4.
        return 2 + a_buttonId;
    }
    platform::LogError("Unknown extra mouse button " + std::to_string(a_buttonId));
    // button() drops negative numbers, so an unknown id is reported here and changes no button
    // state.
    return -1;
}

}  // namespace

MouseSimulator& MouseSimulator::MoveMouseTo(std::int64_t a_absoluteX, std::int64_t a_absoluteY) {
    if (platform::Engine* engine = TargetEngine()) {
        engine->Desktop().MoveCursorNormalised(a_absoluteX, a_absoluteY);
    }
    return *this;
}

MouseSimulator& MouseSimulator::MoveMouseToPositionOnVirtualDesktop(double a_x, double a_y) {
    if (platform::Engine* engine = TargetEngine()) {
        engine->Desktop().SetCursorPosition(TruncatePixels(a_x), TruncatePixels(a_y));
    }
    return *this;
}

MouseSimulator& MouseSimulator::MoveMouseBy(int a_pixelDeltaX, int a_pixelDeltaY) {
    if (platform::Engine* engine = TargetEngine()) {
        engine->Desktop().MoveCursorBy(a_pixelDeltaX, a_pixelDeltaY);
    }
    return *this;
}

MouseSimulator& MouseSimulator::button(int a_button, bool a_pressed) {
    // Tested before the engine lookup, so an unknown extra button does not also log a missing
    // engine.
    if (a_button < 0) {
        return *this;
    }
    if (platform::Engine* engine = TargetEngine()) {
        engine->Input().SetMouseButton(a_button, a_pressed);
    }
    return *this;
}

MouseSimulator& MouseSimulator::LeftButtonDown() {
    return button(0, true);
}
MouseSimulator& MouseSimulator::LeftButtonUp() {
    return button(0, false);
}
MouseSimulator& MouseSimulator::LeftButtonClick() {
    return LeftButtonDown().LeftButtonUp();
}
MouseSimulator& MouseSimulator::LeftButtonDoubleClick() {
    // Issues down, up, down, up within one call, with no frame or delay between them.
    return LeftButtonClick().LeftButtonClick();
}
MouseSimulator& MouseSimulator::RightButtonDown() {
    return button(1, true);
}
MouseSimulator& MouseSimulator::RightButtonUp() {
    return button(1, false);
}
MouseSimulator& MouseSimulator::RightButtonClick() {
    return RightButtonDown().RightButtonUp();
}
MouseSimulator& MouseSimulator::RightButtonDoubleClick() {
    return RightButtonClick().RightButtonClick();
}
MouseSimulator& MouseSimulator::XButtonDown(int a_buttonId) {
    return button(ExtraButton(a_buttonId), true);
}
MouseSimulator& MouseSimulator::XButtonUp(int a_buttonId) {
    return button(ExtraButton(a_buttonId), false);
}
MouseSimulator& MouseSimulator::XButtonClick(int a_buttonId) {
    // Each half checks the id for itself, so an unknown id logs two errors here and four in a
    // double click.
    return XButtonDown(a_buttonId).XButtonUp(a_buttonId);
}
MouseSimulator& MouseSimulator::XButtonDoubleClick(int a_buttonId) {
    return XButtonClick(a_buttonId).XButtonClick(a_buttonId);
}

MouseSimulator& MouseSimulator::VerticalScroll(int a_scrollAmountInClicks) {
    if (platform::Engine* engine = TargetEngine()) {
        // The wheel's y component is vertical and its x component horizontal: -2 clicks here add
        // (0, -2).
        engine->Input().AddMouseScroll({0.0F, static_cast<float>(a_scrollAmountInClicks)});
    }
    return *this;
}

MouseSimulator& MouseSimulator::HorizontalScroll(int a_scrollAmountInClicks) {
    if (platform::Engine* engine = TargetEngine()) {
        engine->Input().AddMouseScroll({static_cast<float>(a_scrollAmountInClicks), 0.0F});
    }
    return *this;
}

MouseSimulator& MouseSimulator::Sleep(int) {
    return *this;
}
MouseSimulator& MouseSimulator::Sleep(std::chrono::milliseconds) {
    return *this;
}

KeyboardSimulator& KeyboardSimulator::KeyDown(VirtualKeyCode a_key) {
    if (platform::Engine* engine = TargetEngine()) {
        engine->Input().SetKey(a_key, true);
    }
    return *this;
}

KeyboardSimulator& KeyboardSimulator::KeyUp(VirtualKeyCode a_key) {
    if (platform::Engine* engine = TargetEngine()) {
        engine->Input().SetKey(a_key, false);
    }
    return *this;
}

KeyboardSimulator& KeyboardSimulator::KeyPress(VirtualKeyCode a_key) {
    return KeyDown(a_key).KeyUp(a_key);
}

KeyboardSimulator& KeyboardSimulator::KeyPress(std::span<const VirtualKeyCode> a_keys) {
    // Each key is released before the next goes down: keys A and B give A down, A up, B down, B
    // up. An empty span does nothing.
    for (const VirtualKeyCode key : a_keys) {
        KeyPress(key);
    }
    return *this;
}

KeyboardSimulator& KeyboardSimulator::ModifiedKeyStroke(std::span<const VirtualKeyCode> a_modifiers,
                                                        std::span<const VirtualKeyCode> a_keys) {
    // All modifiers stay down while every key is pressed. Modifiers M and N with key K give M
    // down, N down, K down, K up, N up, M up. With no keys the modifiers are still pressed and
    // released.
    for (const VirtualKeyCode modifier : a_modifiers) {
        KeyDown(modifier);
    }
    KeyPress(a_keys);
    for (auto it = a_modifiers.rbegin(); it != a_modifiers.rend(); ++it) {
        KeyUp(*it);
    }
    return *this;
}

KeyboardSimulator& KeyboardSimulator::ModifiedKeyStroke(std::span<const VirtualKeyCode> a_modifiers,
                                                        VirtualKeyCode a_key) {
    // The one-element span points at this function's own parameter, which is enough because the
    // keys are used up before the call returns.
    return ModifiedKeyStroke(a_modifiers, std::span<const VirtualKeyCode>(&a_key, 1));
}

KeyboardSimulator& KeyboardSimulator::ModifiedKeyStroke(VirtualKeyCode a_modifier,
                                                        std::span<const VirtualKeyCode> a_keys) {
    return ModifiedKeyStroke(std::span<const VirtualKeyCode>(&a_modifier, 1), a_keys);
}

KeyboardSimulator& KeyboardSimulator::ModifiedKeyStroke(VirtualKeyCode a_modifier,
                                                        VirtualKeyCode a_key) {
    return ModifiedKeyStroke(std::span<const VirtualKeyCode>(&a_modifier, 1),
                             std::span<const VirtualKeyCode>(&a_key, 1));
}

KeyboardSimulator& KeyboardSimulator::TextEntry(std::string_view a_text) {
    if (platform::Engine* engine = TargetEngine()) {
        engine->Input().AddInputString(a_text);
    }
    return *this;
}

KeyboardSimulator& KeyboardSimulator::TextEntry(char a_character) {
    // A char is one byte, so only an ASCII character is a complete UTF-8 text here; longer
    // characters need the string overload.
    return TextEntry(std::string_view(&a_character, 1));
}

KeyboardSimulator& KeyboardSimulator::Sleep(int) {
    return *this;
}
KeyboardSimulator& KeyboardSimulator::Sleep(std::chrono::milliseconds) {
    return *this;
}

}  // namespace kel::testing
