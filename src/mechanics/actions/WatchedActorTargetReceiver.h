#pragma once
// WatchedActorTargetReceiver: a receiver of unit targets that watches the unit it took instead
// of holding it. The mechanics' actions and modules take their targets this way: they belong
// to units (through abilities and controllers), and units aiming at each other must not keep
// each other alive.

#include <memory>

#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class WatchedActorTargetReceiver : public virtual target::IActorTargetReceiver {
public:
    WatchedActorTargetReceiver() = default;

    // The unit taken last; none before or once it is gone.
    [[nodiscard]] std::shared_ptr<unit::Actor> TargetActor() const override {
        return m_target.lock();
    }
    // Stores the unit (none allowed); true.
    bool SetTarget(const std::shared_ptr<unit::Actor>& a_actor) override;
    // Stores the target when it is a unit and gives true; false, nothing stored, for any other
    // target and for none.
    bool SetTarget(target::ITarget* a_target) override;

private:
    std::weak_ptr<unit::Actor> m_target;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::WatchedActorTargetReceiver,
              "KEL.Lib.Game.ActionSystem.WatchedActorTargetReceiver")
