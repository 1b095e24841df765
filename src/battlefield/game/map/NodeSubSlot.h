#pragma once
// NodeSubSlot: a marker on a scene object below a node slot: the place of one member of a
// squad inside the slot.

#include "core/basic/TypeName.h"
#include "platform/engine/Behavior.h"

namespace kel::game::map {

class NodeSubSlot : public platform::Behavior {
public:
    NodeSubSlot() = default;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::NodeSubSlot, "KEL.Lib.Game.Map.NodeSubSlot")
