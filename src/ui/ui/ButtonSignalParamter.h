#pragma once
// ButtonSignalParamter: the argument of a pointer event: which input happened (a key of
// Lib.UI.Keys.Signal.Input), the pointer position and its movement since the previous
// event, in screen units. Never changed after construction.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Vector.h"

namespace kel::ui {

class ButtonSignalParamter : public basic::BasicSignalParameter {
public:
    ButtonSignalParamter(basic::ISignalPublisher* a_sender, structure::Key a_signal,
                         platform::Vector2 a_position, platform::Vector2 a_deltaPosition)
        : basic::BasicSignalParameter(a_sender),
          m_signal(std::move(a_signal)),
          m_position(a_position),
          m_deltaPosition(a_deltaPosition) {}

    // Which input happened.
    [[nodiscard]] const structure::Key& Signal() const noexcept { return m_signal; }
    [[nodiscard]] platform::Vector2 Position() const noexcept { return m_position; }
    [[nodiscard]] platform::Vector2 DeltaPosition() const noexcept { return m_deltaPosition; }

private:
    structure::Key m_signal;
    platform::Vector2 m_position;
    platform::Vector2 m_deltaPosition;
};

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::ButtonSignalParamter, "KEL.Lib.UI.ButtonSignalParamter")
