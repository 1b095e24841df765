#pragma once
// The map's key tables (Map.Keys): the map types, the directions and the behaviour states.
// Directions are absolute on the map: Forward towards higher node indices of a lane,
// Backward towards lower ones, Right towards the next higher lane index, Left towards the
// next lower one; inside a node Left is towards lower slot indices, Right towards higher.

#include "core/structure/Key.h"

namespace kel::game::map {

struct Keys {
    struct MapTypeKeys {
        structure::Key Lane{"Lane"};
        structure::Key Node{"Node"};
        // Also the key of a unit's node-slot property.
        structure::Key NodeSlot{"NodeSlot"};
    };
    struct DirectionKeys {
        structure::Key Forward{"Forward"};
        structure::Key Backward{"Backward"};
        structure::Key Right{"Right"};
        structure::Key Left{"Left"};
    };
    struct BehaviorKeys {
        structure::Key Defend{"Defend"};
        structure::Key Disabled{"Disabled"};
        structure::Key Arrived{"Arrived"};
    };

    static const MapTypeKeys& Type();
    static const DirectionKeys& Direction();
    static const BehaviorKeys& Behavior();
};

}  // namespace kel::game::map
