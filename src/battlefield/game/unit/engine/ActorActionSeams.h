#pragma once
// The actions of a unit's controller that the battle mechanics make, as the battlefield sees
// them:
// - IWeaponDamageAction: the damage action of an attack ("Action.Damage"); the controller tells
//   it the unit as the attacker (SetPerformingActor), and it completes when the damage it plays
//   completes.
// - The hit action: an action sequence with an id that is also a unit target receiver; each
//   controller makes one with its unit's id and aims it at its unit, through the maker
//   installed in Installed<HitActionMaker> (the library's start-up installs the mechanics'
//   HitAction; tests may install stubs). Without a maker a controller has no hit action, and
//   the combat sequence passes over it as over any action that is none.

#include <functional>
#include <memory>

#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::unit {
class Actor;
}

namespace kel::game::unit::engine {

class IWeaponDamageAction : public virtual actionsystem::IAction {
public:
    // Records the attacking unit and makes the damage action it plays.
    virtual void SetPerformingActor(const std::shared_ptr<Actor>& a_actor) = 0;
};

// The hook: makes a hit action of the id; none when it cannot.
struct HitActionMaker : std::function<std::shared_ptr<actionsystem::IAction>(const structure::Key&)> {
    using function::function;
};

// A new hit action of the id from the installed maker; none without one.
[[nodiscard]] std::shared_ptr<actionsystem::IAction> MakeHitAction(const structure::Key& a_id);

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::IWeaponDamageAction,
              "KEL.Lib.Game.Unit.Engine.IWeaponDamageAction")
