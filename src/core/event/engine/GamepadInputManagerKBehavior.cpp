/*
 * Polls the engine's input in Update and turns a button press or a stick push into an Emit on the
 * shared model object. The model registers each signal under its input key, and Update sends that
 * same key in the parameter. The model sits in one class-wide slot, filled by constructing a
 * behaviour, while the two axis latches belong to each behaviour.
 */
#include "core/event/engine/GamepadInputManagerKBehavior.h"

#include <string_view>

#include "core/basic/GamePadKeys.h"
#include "core/event/GamePadSignalParameter.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Engine.h"

namespace kel::event::engine {

using basic::GamePadKeys;
using structure::Key;

namespace {

// The class-wide model object (allocated once, never destroyed with the statics).
std::shared_ptr<GamepadInputManagerKBehavior::GamepadInputManager>& ClassWideManager() {
    static auto* s_manager =
        new std::shared_ptr<GamepadInputManagerKBehavior::GamepadInputManager>();
    return *s_manager;
}

constexpr std::string_view kHorizontal = "Horizontal";
constexpr std::string_view kVertical = "Vertical";

}  // namespace

GamepadInputManagerKBehavior::GamepadInputManager::GamepadInputManager()
    : m_signal_x(this),
      m_signal_o(this),
      m_signal_r1(this),
      m_signal_l1(this),
      m_signal_right_Arrow(this),
      m_signal_left_Arrow(this),
      m_signal_up_Arrow(this),
      m_signal_down_Arrow(this) {
    const GamePadKeys::InputKeys& input = GamePadKeys::Input();
    addSignal(input.XButton, m_signal_x);
    addSignal(input.CircleButton, m_signal_o);
    addSignal(input.R1Button, m_signal_r1);
    addSignal(input.L1Button, m_signal_l1);
    addSignal(input.RightArrow, m_signal_right_Arrow);
    addSignal(input.LeftArrow, m_signal_left_Arrow);
    addSignal(input.UpArrow, m_signal_up_Arrow);
    addSignal(input.DownArrow, m_signal_down_Arrow);
}

basic::MetaType GamepadInputManagerKBehavior::GamepadInputManager::Type() const {
    if (!m_type) {
        m_type.emplace(structure::StaticKey<"GamepadInputManager">());
    }
    return *m_type;
}

GamepadInputManagerKBehavior::GamepadInputManagerKBehavior() {
    ClassWideManager() = basic::KObject::Make<GamepadInputManager>();
}

std::shared_ptr<basic::IKELObject> GamepadInputManagerKBehavior::KObject() const {
    return ClassWideManager();
}

std::shared_ptr<GamepadInputManagerKBehavior::GamepadInputManager>
GamepadInputManagerKBehavior::Manager() {
    // Null until the first behaviour has been constructed. The returned pointer keeps its model
    // alive even after a later construction puts another one in the slot.
    return ClassWideManager();
}

void GamepadInputManagerKBehavior::emit(basic::Signal& a_signal, const Key& a_input) {
    // The sender is the behaviour, although the signal belongs to the model object.
    a_signal.Emit(std::make_shared<const GamePadSignalParameter>(this, a_input,
                                                                 GamePadKeys::Signal().Clicked));
}

void GamepadInputManagerKBehavior::Update() {
    const platform::InputState& input = GetEngine().Input();
    const float horizontal = input.GetAxis(kHorizontal);
    const float vertical = input.GetAxis(kVertical);
    // Latches are released before the button chain, so they clear even in a frame where a button
    // wins. Only exact zero counts: an axis read as 0.8, 0.1, then -0.5 stays latched and reports
    // no left.
    if (m_horizontalAxisPressed && horizontal == 0.0F) {
        m_horizontalAxisPressed = false;
    }
    if (m_verticalAxisPressed && vertical == 0.0F) {
        m_verticalAxisPressed = false;
    }

    // The manager may be replaced by a slot: hold this one for the frame.
    const std::shared_ptr<GamepadInputManager> manager = ClassWideManager();
    const GamePadKeys::InputKeys& keys = GamePadKeys::Input();
    // If buttons 1 and 4 go down in the same frame, only X is emitted; the L1 press is not kept
    // for the next frame.
    if (input.GetJoystickButtonDown(1)) {
        emit(manager->SignalX(), keys.XButton);
    } else if (input.GetJoystickButtonDown(2)) {
        emit(manager->SignalO(), keys.CircleButton);
    } else if (input.GetJoystickButtonDown(4)) {
        emit(manager->SignalL1(), keys.L1Button);
    } else if (input.GetJoystickButtonDown(5)) {
        emit(manager->SignalR1(), keys.R1Button);
    } else if (horizontal != 0.0F) {
        // This branch is taken while the axis is off zero, latched or not, so a held horizontal
        // push hides the vertical axis. With horizontal held at 0.3 and vertical at 1.0, up is
        // emitted only once horizontal reads 0.
        if (!m_horizontalAxisPressed) {
            m_horizontalAxisPressed = true;
            emit(horizontal > 0.0F ? manager->SignalRightArrow() : manager->SignalLeftArrow(),
                 horizontal > 0.0F ? keys.RightArrow : keys.LeftArrow);
        }
    } else if (vertical != 0.0F) {
        // A push hidden by a button or the horizontal axis has not set this latch, so it is still
        // reported later if the stick is held.
        if (!m_verticalAxisPressed) {
            m_verticalAxisPressed = true;
            emit(vertical < 0.0F ? manager->SignalDownArrow() : manager->SignalUpArrow(),
                 vertical < 0.0F ? keys.DownArrow : keys.UpArrow);
        }
    }
}

}  // namespace kel::event::engine
