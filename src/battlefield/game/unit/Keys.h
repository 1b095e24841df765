#pragma once
// The unit key tables (Game.Unit.Keys): the player kinds, the scene-transfer key of the chosen
// faction, the unit type keys, the configuration transfer keys and the unit states ("Died" is
// the key of a unit's death signal). Every key is namespace-less, so its hash is that of its
// text.

#include "core/structure/Key.h"

namespace kel::game::unit {

struct Keys {
    struct PlayerKeys {
        structure::Key Player{"Player"};
        structure::Key PlayerType{"PlayerType"};
        // The values of a player's PlayerType.
        structure::Key HumanPlayerType{"HumanPlayerType"};
        structure::Key AIPlayerType{"AIPlayerType"};
        structure::Key NetworkPlayerType{"NetworkPlayerType"};
    };
    struct FactionKeys {
        // The scene-transfer key of the chosen faction.
        structure::Key Faction{"Faction"};
    };
    struct TypeKeys {
        structure::Key Unit{"Unit"};
        structure::Key UnitType{"UnitType"};
        // The parameter prefix of a hero's supported unit types.
        structure::Key UnitTypeSlot{"UnitType.Slot"};
    };
    struct ConfigurationKeys {
        structure::Key ConfigurationName{"ConfigurationName"};
        structure::Key TransferredConfiguration{"TransferedConfiguration"};
        structure::Key TransferredActor{"TransferredActor"};
    };
    struct UnitStates {
        structure::Key Attack{"Attack"};
        structure::Key PerformAbility{"PerformAbility"};
        structure::Key Move{"Move"};
        structure::Key Build{"Build"};
        structure::Key LevelUp{"LevelUp"};
        structure::Key RadGenerate{"RadGenerate"};
        structure::Key Died{"Died"};
    };

    static const PlayerKeys& Player();
    static const FactionKeys& Faction();
    static const TypeKeys& Type();
    static const ConfigurationKeys& Configuration();
    static const UnitStates& States();
};

}  // namespace kel::game::unit
