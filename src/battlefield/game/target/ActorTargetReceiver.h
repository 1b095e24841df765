#pragma once
// ActorTargetReceiver: a plain receiver of unit targets (damage, hit and repair actions, the
// unit-targeting ability modules). It holds the unit it took.

#include <memory>

#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/TypeName.h"

namespace kel::game::target {

class ActorTargetReceiver : public virtual IActorTargetReceiver {
public:
    ActorTargetReceiver() = default;

    [[nodiscard]] std::shared_ptr<unit::Actor> TargetActor() const override { return m_target; }
    // Stores the unit (none allowed); true.
    bool SetTarget(const std::shared_ptr<unit::Actor>& a_actor) override;
    // Stores the target when it is a unit and gives true; false, nothing stored, for any other
    // target and for none.
    bool SetTarget(ITarget* a_target) override;

private:
    std::shared_ptr<unit::Actor> m_target;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ActorTargetReceiver, "KEL.Lib.Game.Target.ActorTargetReceiver")
