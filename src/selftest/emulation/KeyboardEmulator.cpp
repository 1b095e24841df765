/*
 * Forwards static calls to the one keyboard simulator that belongs to the mouse emulator's shared
 * input simulator. It keeps no state of its own, and because the simulator is returned, the rest
 * of a chain runs on that object directly. Typing needs no calibration, unlike the mouse
 * emulator's routines.
 */
#include "selftest/emulation/KeyboardEmulator.h"

#include "selftest/emulation/MouseEmulator.h"

namespace kel::testing {

// Whichever emulator is used first creates the shared pair; going through MouseEmulator keeps both
// on the same pair.
KeyboardSimulator& KeyboardEmulator::Instance() {
    return MouseEmulator::Instance().Keyboard();
}

MouseSimulator& KeyboardEmulator::Mouse() {
    // The two simulators point at each other, so this is the same object that
    // MouseEmulator::Instance returns.
    return Instance().Mouse();
}

KeyboardSimulator& KeyboardEmulator::KeyDown(VirtualKeyCode a_key) {
    return Instance().KeyDown(a_key);
}
KeyboardSimulator& KeyboardEmulator::KeyUp(VirtualKeyCode a_key) {
    return Instance().KeyUp(a_key);
}
KeyboardSimulator& KeyboardEmulator::KeyPress(VirtualKeyCode a_key) {
    return Instance().KeyPress(a_key);
}
KeyboardSimulator& KeyboardEmulator::KeyPress(std::span<const VirtualKeyCode> a_keys) {
    return Instance().KeyPress(a_keys);
}
KeyboardSimulator& KeyboardEmulator::ModifiedKeyStroke(std::span<const VirtualKeyCode> a_modifiers,
                                                       std::span<const VirtualKeyCode> a_keys) {
    return Instance().ModifiedKeyStroke(a_modifiers, a_keys);
}
KeyboardSimulator& KeyboardEmulator::ModifiedKeyStroke(std::span<const VirtualKeyCode> a_modifiers,
                                                       VirtualKeyCode a_key) {
    return Instance().ModifiedKeyStroke(a_modifiers, a_key);
}
KeyboardSimulator& KeyboardEmulator::ModifiedKeyStroke(VirtualKeyCode a_modifier,
                                                       std::span<const VirtualKeyCode> a_keys) {
    return Instance().ModifiedKeyStroke(a_modifier, a_keys);
}
KeyboardSimulator& KeyboardEmulator::ModifiedKeyStroke(VirtualKeyCode a_modifier,
                                                       VirtualKeyCode a_key) {
    return Instance().ModifiedKeyStroke(a_modifier, a_key);
}
KeyboardSimulator& KeyboardEmulator::TextEntry(std::string_view a_text) {
    return Instance().TextEntry(a_text);
}
KeyboardSimulator& KeyboardEmulator::TextEntry(char a_character) {
    return Instance().TextEntry(a_character);
}
KeyboardSimulator& KeyboardEmulator::Sleep(int a_millsecondsTimeout) {
    // The simulator ignores the timeout, so this neither blocks nor lets a frame pass.
    return Instance().Sleep(a_millsecondsTimeout);
}
KeyboardSimulator& KeyboardEmulator::Sleep(std::chrono::milliseconds a_timeout) {
    return Instance().Sleep(a_timeout);
}

}  // namespace kel::testing
