#pragma once
// SignalActionParameter: hands a publisher and a signal key to an action that follows
// signals (ISignalConnectionReceiver). The publisher is kept as a model object's shared
// reference or watched (an engine behaviour).

#include <utility>

#include "battlefield/game/actionsystem/IActionParameter.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

using PublisherRef = basic::SharedOrWatched<basic::ISignalPublisher>;

class SignalActionParameter : public IActionParameter {
public:
    SignalActionParameter(PublisherRef a_publisher, structure::Key a_signal)
        : m_signalPublisher(std::move(a_publisher)), m_signalKey(std::move(a_signal)) {}

    // SetSignal on the action. Logs under "SignalActionParameter" "SignalActionParameter
    // cannot set signal of action {0} for signal {1}" when it refuses and
    // "SignalActionParameter cannot cast action {0} for actor Signal {1}" when it follows no
    // signals ({0} the action's id, {1} the signal key).
    void Parametrize(IAction& a_action) override;

    [[nodiscard]] const PublisherRef& Publisher() const noexcept { return m_signalPublisher; }
    [[nodiscard]] const structure::Key& SignalKey() const noexcept { return m_signalKey; }

private:
    PublisherRef m_signalPublisher;
    structure::Key m_signalKey;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::SignalActionParameter,
              "KEL.Lib.Game.ActionSystem.SignalActionParameter")
