#pragma once
// LaneTargetAbilityBehavior: the command of an ability aimed at a lane. Setting the lane hands
// it to every module that takes lanes (none of the library's modules does); it does not
// evaluate the command. EvaluateExecute sets "CanExecute" when a lane is set (a destroyed one
// counts as none); there is no range test.

#include <memory>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/map/Lane.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"

namespace kel::game::capability::behavior {

class LaneTargetAbilityBehavior : public ModularAbilityBehavior,
                                  public virtual target::ILaneTargetReceiver {
public:
    explicit LaneTargetAbilityBehavior(const std::shared_ptr<capability::Ability>& a_parent)
        : ModularAbilityBehavior(a_parent) {}

    // The type key "LaneTargetAbilityBehavior" (the stored target type).
    static const structure::Key& k_type() {
        return structure::StaticKey<"LaneTargetAbilityBehavior">();
    }

    // The lane set last; none before or once it was destroyed.
    [[nodiscard]] map::Lane* TargetLane() const override { return m_targetLane.Get(); }
    // Stores the lane (none allowed) and hands it to the lane-taking modules; true.
    bool SetTarget(map::Lane* a_targetLane) override;
    // The typed SetTarget for a lane, and true; false, the target kept, for none and any other
    // kind of target.
    bool SetTarget(target::ITarget* a_target) override;
    // "CanExecute" = a lane is set.
    void EvaluateExecute() override { setCanExecute(TargetLane() != nullptr); }

private:
    BehaviorLink<map::Lane> m_targetLane;
};

}  // namespace kel::game::capability::behavior

KEL_TYPE_NAME(kel::game::capability::behavior::LaneTargetAbilityBehavior,
              "KEL.Lib.Game.Capability.Behavior.LaneTargetAbilityBehavior")
