#pragma once
// GamepadInputManagerKBehavior: the per-scene singleton that turns gamepad buttons and the
// stick into signals, at most one per frame. Consumers connect to the behaviour (which
// forwards to its model object) under the input keys of GamePadKeys.Input.
//
// A button counts in the frame it goes down (buttons 1, 2, 4, 5: X, Circle, L1, R1, the
// first one down wins). Otherwise the stick reports a direction once, horizontal before
// vertical, and again only after its axis has come back exactly to the middle.
//
// The model object is class-wide: every construction of the behaviour makes a new one and
// replaces the old, whose listeners hear nothing from then on.

#include <memory>

#include "core/basic/IKELObject.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonKObjectBehavior.h"

namespace kel::event::engine {

class GamepadInputManagerKBehavior
    : public structure::SingletonKObjectBehavior<GamepadInputManagerKBehavior> {
public:
    // The model object: one signal per control, each under the control's input key.
    class GamepadInputManager : public basic::KObject {
    public:
        GamepadInputManager();

        // The type key "GamepadInputManager"; made on the first call and kept.
        [[nodiscard]] basic::MetaType Type() const override;

        [[nodiscard]] basic::Signal& SignalX() noexcept { return m_signal_x; }
        [[nodiscard]] basic::Signal& SignalO() noexcept { return m_signal_o; }
        [[nodiscard]] basic::Signal& SignalR1() noexcept { return m_signal_r1; }
        [[nodiscard]] basic::Signal& SignalL1() noexcept { return m_signal_l1; }
        [[nodiscard]] basic::Signal& SignalRightArrow() noexcept { return m_signal_right_Arrow; }
        [[nodiscard]] basic::Signal& SignalLeftArrow() noexcept { return m_signal_left_Arrow; }
        [[nodiscard]] basic::Signal& SignalUpArrow() noexcept { return m_signal_up_Arrow; }
        [[nodiscard]] basic::Signal& SignalDownArrow() noexcept { return m_signal_down_Arrow; }

    private:
        basic::Signal m_signal_x;
        basic::Signal m_signal_o;
        basic::Signal m_signal_r1;
        basic::Signal m_signal_l1;
        basic::Signal m_signal_right_Arrow;
        basic::Signal m_signal_left_Arrow;
        basic::Signal m_signal_up_Arrow;
        basic::Signal m_signal_down_Arrow;
    };

    // Makes a new class-wide model object.
    GamepadInputManagerKBehavior();

    // The class-wide model object.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override;
    // The class-wide model object, typed.
    [[nodiscard]] static std::shared_ptr<GamepadInputManager> Manager();

protected:
    // Reads the gamepad and emits at most one signal.
    void Update() override;

private:
    void emit(basic::Signal& a_signal, const structure::Key& a_input);

    bool m_horizontalAxisPressed = false;
    bool m_verticalAxisPressed = false;
};

}  // namespace kel::event::engine

KEL_TYPE_NAME(kel::event::engine::GamepadInputManagerKBehavior,
              "KEL.Lib.Event.Engine.GamepadInputManagerKBehavior")
KEL_TYPE_NAME(kel::event::engine::GamepadInputManagerKBehavior::GamepadInputManager,
              "KEL.Lib.Event.Engine.GamepadInputManagerKBehavior.GamepadInputManager")
