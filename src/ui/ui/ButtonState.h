#pragma once
// ButtonState: the argument of every button signal: a pointer event with the pointer
// button that acted (ButtonLeft, ButtonRight or ButtonMiddle of Lib.UI.Keys.Item.Button,
// or Key::Null() for another). Every pointer event makes a new state; none is changed.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Vector.h"
#include "ui/ui/ButtonSignalParamter.h"

namespace kel::ui {

class ButtonState : public ButtonSignalParamter {
public:
    ButtonState(basic::ISignalPublisher* a_sender, structure::Key a_signal,
                platform::Vector2 a_position, platform::Vector2 a_deltaPosition,
                structure::Key a_inputButton)
        : ButtonSignalParamter(a_sender, std::move(a_signal), a_position, a_deltaPosition),
          m_inputButton(std::move(a_inputButton)) {}

    // The direction keys of the map, namespace-less ("Forward", "Right", "Backward",
    // "Left"); keys of equal texts are the same key, so these are the map's own.
    static const structure::Key& k_Forward() { return structure::StaticKey<"Forward">(); }
    static const structure::Key& k_Right() { return structure::StaticKey<"Right">(); }
    static const structure::Key& k_Backward() { return structure::StaticKey<"Backward">(); }
    static const structure::Key& k_Left() { return structure::StaticKey<"Left">(); }

    [[nodiscard]] const structure::Key& InputButton() const noexcept { return m_inputButton; }

    // The direction of the movement (dx, dy): horizontal when |dx| > |dy| (Right for
    // dx > 0, else Left), else vertical (Forward for dy > 0, else Backward). A tie counts
    // as vertical, and no movement is Backward.
    [[nodiscard]] const structure::Key& Direction() const;

private:
    structure::Key m_inputButton;
};

using ButtonStatePtr = std::shared_ptr<const ButtonState>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::ButtonState, "KEL.Lib.UI.ButtonState")
