#pragma once
// TargetReceiverAction: the base of engine-side actions that take a target before they play.
// SetTarget hands the target to the receiver the derived action keeps (m_targetReceiver).

#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/target/ITargetReceiver.h"

namespace kel::game::actionsystem::engine {

class TargetReceiverAction : public ActionKBehavior, public virtual target::ITargetReceiver {
public:
    // The receiver's answer; false without a receiver.
    bool SetTarget(target::ITarget* a_target) override {
        target::ITargetReceiver* receiver = m_targetReceiver();
        return receiver != nullptr && receiver->SetTarget(a_target);
    }

protected:
    // The receiver that keeps the target.
    [[nodiscard]] virtual target::ITargetReceiver* m_targetReceiver() = 0;
};

}  // namespace kel::game::actionsystem::engine
