/*
 * Passes the stored publisher and key to an action that can follow signals, and logs when it
 * cannot or refuses.
 */
#include "battlefield/game/actionsystem/SignalActionParameter.h"

#include "core/basic/Format.h"
#include "core/basic/ISignalConnectionReceiver.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem {

void SignalActionParameter::Parametrize(IAction& a_action) {
    // The pointer form of the cast yields null for other actions instead of throwing.
    auto* receiver = dynamic_cast<basic::ISignalConnectionReceiver*>(&a_action);
    if (receiver == nullptr) {
        debug::Logger::Error(
            "SignalActionParameter",
            Format("SignalActionParameter cannot cast action {0} for actor Signal {1}",
                   a_action.Id(), m_signalKey));
        return;
    }
    // The publisher may be null here; the receiver's answer alone decides whether an error is
    // logged.
    if (!receiver->SetSignal(m_signalPublisher.Get(), m_signalKey)) {
        debug::Logger::Error(
            "SignalActionParameter",
            Format("SignalActionParameter cannot set signal of action {0} for signal {1}",
                   a_action.Id(), m_signalKey));
    }
}

}  // namespace kel::game::actionsystem
