#pragma once
// TurnToTargetAction: turns the weapon's mounted slot, in world rotation, to face its target
// seen from above: the look rotation from the slot to the target with the slot's up vector,
// reduced to its turn about the vertical axis. Without a target place it logs the error
// "{0} has no target" (tag and {0} the action's id) and does not complete.

#include "core/basic/TypeName.h"
#include "mechanics/actions/engine/TurnAction.h"

namespace kel::game::actionsystem::engine {

class TurnToTargetAction : public TurnAction {
public:
    void Play() override;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::TurnToTargetAction,
              "KEL.Lib.Game.ActionSystem.Engine.TurnToTargetAction")
