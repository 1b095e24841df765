#pragma once
// ControllerOf: the engine-side controller of a unit, as the mechanics' actions and modules
// reach it: the actor view that the unit loader of the unit's side made for the unit, and that
// view's controller.

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/ActorController.h"

namespace kel::game::actionsystem {

// The controller; none when the unit, its side, the side's unit loader (a unit::UnitLoader),
// the unit's view or its controller is missing or gone.
[[nodiscard]] unit::engine::ActorController* ControllerOf(const unit::Actor* a_actor);

}  // namespace kel::game::actionsystem
