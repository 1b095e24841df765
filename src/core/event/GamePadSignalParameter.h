#pragma once
// GamePadSignalParameter: the argument of a gamepad signal: which control (Input) and what
// happened to it (Signal, always Clicked); the sender is the gamepad behaviour.

#include <utility>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::event {

class GamePadSignalParameter : public basic::BasicSignalParameter {
public:
    GamePadSignalParameter(basic::ISignalPublisher* a_sender, structure::Key a_input,
                           structure::Key a_signal)
        : basic::BasicSignalParameter(a_sender),
          m_input(std::move(a_input)),
          m_signal(std::move(a_signal)) {}

    [[nodiscard]] const structure::Key& Input() const noexcept { return m_input; }
    [[nodiscard]] const structure::Key& Signal() const noexcept { return m_signal; }

private:
    structure::Key m_input;
    structure::Key m_signal;
};

}  // namespace kel::event

KEL_TYPE_NAME(kel::event::GamePadSignalParameter, "KEL.Lib.Event.GamePadSignalParameter")
