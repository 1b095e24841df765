#pragma once
// The key tables of ability behaviour (Behavior.Keys), all without namespace: the module stat
// that marks an ability's main module, the ability type words shown to the player, and the
// name parts and fuzzy words of generated ability names and categories.

#include "core/structure/Key.h"

namespace kel::game::capability::behavior {

struct Keys {
    struct StatKeys {
        // The bool module stat that marks the main module of an ability.
        structure::Key AbilityMain{"Ability.Main"};
    };
    struct AbilityTypeKeys {
        structure::Key Nuke{"Nuke"};
        structure::Key Buff{"Buff"};
        structure::Key Stun{"Stun"};
        structure::Key Heal{"Heal"};
    };
    struct NamePartKeys {
        structure::Key Ability{"Ability"};
        structure::Key ActionDamageRange{"ActionDamageRange"};
        structure::Key DamageRange{"DamageRange"};
        structure::Key ActionArmor{"ActionArmor"};
        structure::Key FireProjectile{"FireProjectile"};
    };
    struct StatFuzzyKeys {
        structure::Key Increase{"Increase"};
        structure::Key Decrease{"Decrease"};
        structure::Key Low{"Low"};
        structure::Key Medium{"Medium"};
        structure::Key High{"High"};
    };

    static const StatKeys& Stat();
    static const AbilityTypeKeys& AbilityType();
    static const NamePartKeys& NamePart();
    static const StatFuzzyKeys& StatFuzzy();
};

}  // namespace kel::game::capability::behavior
