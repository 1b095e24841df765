#pragma once
// The action system's key tables (ActionSystem.Keys): the action states, the actions that
// units, weapons and views offer by id, and the ability actions. The ability action ids
// live in the namespace "Ability", the ability resource type key of the battle mechanics
// (Capability.Keys.Types.Ability): "Ability.Action.WeaponAttack" is another key than the
// plain "Action.WeaponAttack".

#include "core/structure/Key.h"

namespace kel::game::actionsystem {

struct Keys {
    struct ActionKeys {
        structure::Key Start{"Start"};
        structure::Key Step{"Step"};
        // The completion signal of every model-side action.
        structure::Key Completed{"Completed"};
    };
    struct ActionsKeys {
        structure::Key StartWeaponAttack{"Action.StartWeaponAttack"};
        structure::Key WeaponAttack{"Action.WeaponAttack"};
        structure::Key EndWeaponAttack{"Action.EndWeaponAttack"};
        structure::Key Hit{"Action.Hit"};
        structure::Key Die{"Action.Die"};
        structure::Key LevelUp{"Action.LevelUp"};
        structure::Key Damage{"Action.Damage"};
    };
    struct AbilityActionsKeys {
        // The ability resource type key, the namespace of the keys below.
        structure::Key Ability{"Ability"};
        structure::Key WeaponAttack{"Action.WeaponAttack", Ability};
        structure::Key ApplyEffect{"Action.ApplyEffect", Ability};
    };

    static const ActionKeys& ActionStates();
    static const ActionsKeys& Actions();
    static const AbilityActionsKeys& AbilityActions();
};

}  // namespace kel::game::actionsystem
