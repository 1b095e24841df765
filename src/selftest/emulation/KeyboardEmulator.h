#pragma once
// KeyboardEmulator: types for system tests, through the keyboard simulator of the mouse
// emulator's input simulator (into the engine's input queue, never the operating
// system's). Keys are virtual-key codes; each operation returns the keyboard simulator.

#include <chrono>
#include <span>
#include <string_view>

#include "platform/engine/VirtualKeyCode.h"
#include "selftest/emulation/InputSimulator.h"

namespace kel::testing {

class KeyboardEmulator {
public:
    KeyboardEmulator() = delete;

    // The keyboard simulator, and the mouse simulator reached from it.
    [[nodiscard]] static KeyboardSimulator& Instance();
    [[nodiscard]] static MouseSimulator& Mouse();

    static KeyboardSimulator& KeyDown(VirtualKeyCode a_key);
    static KeyboardSimulator& KeyUp(VirtualKeyCode a_key);
    static KeyboardSimulator& KeyPress(VirtualKeyCode a_key);
    static KeyboardSimulator& KeyPress(std::span<const VirtualKeyCode> a_keys);
    static KeyboardSimulator& ModifiedKeyStroke(std::span<const VirtualKeyCode> a_modifiers,
                                                std::span<const VirtualKeyCode> a_keys);
    static KeyboardSimulator& ModifiedKeyStroke(std::span<const VirtualKeyCode> a_modifiers,
                                                VirtualKeyCode a_key);
    static KeyboardSimulator& ModifiedKeyStroke(VirtualKeyCode a_modifier,
                                                std::span<const VirtualKeyCode> a_keys);
    static KeyboardSimulator& ModifiedKeyStroke(VirtualKeyCode a_modifier, VirtualKeyCode a_key);
    static KeyboardSimulator& TextEntry(std::string_view a_text);
    static KeyboardSimulator& TextEntry(char a_character);
    static KeyboardSimulator& Sleep(int a_millsecondsTimeout);
    static KeyboardSimulator& Sleep(std::chrono::milliseconds a_timeout);
};

}  // namespace kel::testing
