/*
 * Keeps two snapshots of the input: the setters write into m_pending, and the getters read
 * m_frame. BeginFrame copies the first over the second, so what is injected during a frame stays
 * invisible until the next call. Held buttons and keys, the pointer and the axes carry over from
 * frame to frame, while presses, releases, scroll, text and events are wiped after the copy.
 * Pointer, mouse button, key, text and wheel input also goes into an ordered event list; joystick
 * buttons and axes change state alone.
 */
#include "platform/engine/InputState.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr const char* kAxes[] = {"Horizontal", "Vertical"};

}  // namespace

InputState::InputState() {
    for (const char* axis : kAxes) {
        // The axis map gets its entries here and nowhere else; GetAxis and SetAxis look names up
        // without inserting, so a new axis has to be added to kAxes.
        m_pending.axes.emplace(axis, 0.0F);
    }
    // Gives the read side the axes too, so that GetAxis before the first BeginFrame reads 0
    // instead of logging an error.
    m_frame = m_pending;
}

bool InputState::GetMouseButton(int a_button) const noexcept {
    return m_frame.mouseButtons.Held(a_button);
}
bool InputState::GetMouseButtonDown(int a_button) const noexcept {
    return m_frame.mouseButtons.Down(a_button);
}
bool InputState::GetMouseButtonUp(int a_button) const noexcept {
    return m_frame.mouseButtons.Up(a_button);
}

bool InputState::GetKey(int a_key) const noexcept {
    return m_frame.keys.Held(a_key);
}
bool InputState::GetKeyDown(int a_key) const noexcept {
    return m_frame.keys.Down(a_key);
}
bool InputState::GetKeyUp(int a_key) const noexcept {
    return m_frame.keys.Up(a_key);
}

bool InputState::GetJoystickButton(int a_button) const noexcept {
    return m_frame.joystickButtons.Held(a_button);
}
bool InputState::GetJoystickButtonDown(int a_button) const noexcept {
    return m_frame.joystickButtons.Down(a_button);
}
bool InputState::GetJoystickButtonUp(int a_button) const noexcept {
    return m_frame.joystickButtons.Up(a_button);
}

float InputState::GetAxis(std::string_view a_name) const {
    const auto found = m_frame.axes.find(a_name);
    if (found == m_frame.axes.end()) {
        LogError("Input axis " + std::string(a_name) + " is not set up");
        return 0.0F;
    }
    return found->second;
}

void InputState::SetMousePosition(Vector3 a_position) {
    m_pending.mouse = a_position;
    // A move is recorded even when the position is unchanged, unlike buttons and keys, which drop
    // repeats.
    InputEvent& event = m_pending.events.emplace_back();
    event.kind = InputEvent::Kind::PointerMove;
    event.position = {a_position.x, a_position.y};
}

void InputState::SetMouseButton(int a_button, bool a_pressed) {
    // Set answers false for an unknown button or an unchanged state, so pressing a held button
    // again adds neither a second press nor an event.
    if (m_pending.mouseButtons.Set(a_button, a_pressed)) {
        InputEvent& event = m_pending.events.emplace_back();
        event.kind = a_pressed ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
        // The event takes the pointer as injected so far, so the position must be set before the
        // button for a click to land there.
        event.position = {m_pending.mouse.x, m_pending.mouse.y};
        event.code = a_button;
    }
}

void InputState::AddMouseScroll(Vector2 a_clicks) {
    if (a_clicks == Vector2{}) {
        return;
    }
    // Clicks add up within a frame while each call keeps its own event: two calls with (0, 1) give
    // a scroll of (0, 2) and two Scroll events.
    m_pending.scroll = m_pending.scroll + a_clicks;
    InputEvent& event = m_pending.events.emplace_back();
    event.kind = InputEvent::Kind::Scroll;
    event.position = a_clicks;
}

void InputState::RepeatKey(int a_key) {
    // The pressed flag is left alone, so a repeat reaches readers of Events() but does not make
    // GetKeyDown true again.
    if (m_pending.keys.Held(a_key)) {
        InputEvent& event = m_pending.events.emplace_back();
        event.kind = InputEvent::Kind::KeyDown;
        event.code = a_key;
    }
}

void InputState::SetKey(int a_key, bool a_pressed) {
    // Set must stay the left operand: it has to run for releases too, which update the state but
    // add no event.
    if (m_pending.keys.Set(a_key, a_pressed) && a_pressed) {
        InputEvent& event = m_pending.events.emplace_back();
        event.kind = InputEvent::Kind::KeyDown;
        event.code = a_key;
    }
}

void InputState::AddInputString(std::string_view a_text) {
    if (a_text.empty()) {
        return;
    }
    m_pending.text.append(a_text);
    // Text joins the last event if that is text as well: "a" then "b" make one event "ab", but
    // with a key press between them they stay two, which keeps the order.
    if (m_pending.events.empty() || m_pending.events.back().kind != InputEvent::Kind::Text) {
        m_pending.events.emplace_back().kind = InputEvent::Kind::Text;
    }
    m_pending.events.back().text.append(a_text);
}

void InputState::SetJoystickButton(int a_button, bool a_pressed) noexcept {
    m_pending.joystickButtons.Set(a_button, a_pressed);
}

void InputState::SetAxis(std::string_view a_name, float a_value) {
    const auto found = m_pending.axes.find(a_name);
    if (found == m_pending.axes.end()) {
        LogError("Input axis " + std::string(a_name) + " is not set up");
        return;
    }
    found->second = std::clamp(a_value, -1.0F, 1.0F);
}

void InputState::BeginFrame() {
    // A copy, not a move, because m_pending goes on as the base of the next frame. A key pressed
    // and released since the last call arrives with Down and Up true and Held false.
    m_frame = m_pending;
    // What happened since the last frame belongs to this frame only.
    m_pending.mouseButtons.ClearTransitions();
    m_pending.joystickButtons.ClearTransitions();
    m_pending.keys.ClearTransitions();
    m_pending.scroll = Vector2{};
    m_pending.text.clear();
    m_pending.events.clear();
}

}  // namespace platform
