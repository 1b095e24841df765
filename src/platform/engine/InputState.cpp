#include "platform/engine/InputState.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr const char* kAxes[] = {"Horizontal", "Vertical"};

template <std::size_t N>
bool At(const std::array<bool, N>& a_buttons, int a_index) noexcept {
    return a_index >= 0 && static_cast<std::size_t>(a_index) < N &&
           a_buttons[static_cast<std::size_t>(a_index)];
}

template <std::size_t N>
void Put(std::array<bool, N>& a_buttons, int a_index, bool a_value) noexcept {
    if (a_index >= 0 && static_cast<std::size_t>(a_index) < N) {
        a_buttons[static_cast<std::size_t>(a_index)] = a_value;
    }
}

}  // namespace

InputState::InputState() {
    for (const char* axis : kAxes) {
        m_pending.axes.emplace(axis, 0.0F);
    }
    m_frame = m_pending;
    m_previous = m_pending;
}

bool InputState::GetMouseButton(int a_button) const noexcept {
    return At(m_frame.mouseButtons, a_button);
}
bool InputState::GetMouseButtonDown(int a_button) const noexcept {
    return At(m_frame.mouseButtons, a_button) && !At(m_previous.mouseButtons, a_button);
}
bool InputState::GetMouseButtonUp(int a_button) const noexcept {
    return !At(m_frame.mouseButtons, a_button) && At(m_previous.mouseButtons, a_button);
}

bool InputState::GetJoystickButton(int a_button) const noexcept {
    return At(m_frame.joystickButtons, a_button);
}
bool InputState::GetJoystickButtonDown(int a_button) const noexcept {
    return At(m_frame.joystickButtons, a_button) && !At(m_previous.joystickButtons, a_button);
}
bool InputState::GetJoystickButtonUp(int a_button) const noexcept {
    return !At(m_frame.joystickButtons, a_button) && At(m_previous.joystickButtons, a_button);
}

float InputState::GetAxis(std::string_view a_name) const {
    const auto found = m_frame.axes.find(a_name);
    if (found == m_frame.axes.end()) {
        LogError("Input axis " + std::string(a_name) + " is not set up");
        return 0.0F;
    }
    return found->second;
}

void InputState::SetMouseButton(int a_button, bool a_pressed) noexcept {
    Put(m_pending.mouseButtons, a_button, a_pressed);
}

void InputState::SetJoystickButton(int a_button, bool a_pressed) noexcept {
    Put(m_pending.joystickButtons, a_button, a_pressed);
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
    m_previous = m_frame;
    m_frame = m_pending;
}

}  // namespace platform
