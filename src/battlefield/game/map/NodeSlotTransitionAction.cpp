#include "battlefield/game/map/NodeSlotTransitionAction.h"

#include "battlefield/game/map/NodeSlot.h"

namespace kel::game::map {

void NodeSlotTransitionAction::SetNodes(NodeSlot* a_source, NodeSlot* a_target) {
    m_source = a_source;
    m_target = a_target;
}

}  // namespace kel::game::map
