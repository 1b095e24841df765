/*
 * Keeps the aimed-at lane and passes it on to the modules. The untyped SetTarget narrows by
 * dynamic_cast and then calls the typed one, so both routes leave the same state.
 */
#include "mechanics/abilities/behavior/LaneTargetAbilityBehavior.h"

namespace kel::game::capability::behavior {

bool LaneTargetAbilityBehavior::SetTarget(map::Lane* a_targetLane) {
    m_targetLane = BehaviorLink<map::Lane>(a_targetLane);
    setModulesTarget<target::ILaneTargetReceiver>(a_targetLane);
    return true;
}

bool LaneTargetAbilityBehavior::SetTarget(target::ITarget* a_target) {
    auto* lane = dynamic_cast<map::Lane*>(a_target);
    if (lane == nullptr) {
        return false;
    }
    return SetTarget(lane);
}

}  // namespace kel::game::capability::behavior
