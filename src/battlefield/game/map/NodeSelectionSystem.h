#pragma once
// NodeSelectionSystem: one player's cursor on the map, the lane, node and slot the player is
// looking at, kept as indices into Level::Lanes, the lane's Nodes and the node's NodeSlots. It
// emits "Selected" (Basic.Keys.Signal; Sender the cursor) when it moves. The input system makes
// one per player on the player's start position.
//
// The cursor moves by indices, not along node connections: a sideways move goes to the node of
// the same index in the neighbour lane. A move that would leave the level changes nothing; a
// sideways move onto a lane without a node of that index logs an error and changes nothing.
//
// Make it with KObject::Make<NodeSelectionSystem>(level, start node).

#include <cstdint>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit {
class Actor;
}

namespace kel::game::map {

class NodeSelectionSystem : public basic::KObject {
public:
    // The cursor on slot 0 of the start node (lane and node index -1 when the start is none or
    // not a lane node of the level).
    NodeSelectionSystem(Level* a_level, const Node* a_start);

    // The type key "NodeSelectionSystem", also the tag of its log lines.
    static const structure::Key& k_NodeSelectionSystem() {
        return structure::StaticKey<"NodeSelectionSystem">();
    }
    [[nodiscard]] basic::MetaType Type() const override;

    [[nodiscard]] std::int32_t CurrentLaneIndex() const noexcept { return m_currentLaneIndex; }
    [[nodiscard]] std::int32_t CurrentNodeIndex() const noexcept { return m_currentNodeIndex; }
    [[nodiscard]] std::int32_t CurrentNodeSlotIndex() const noexcept {
        return m_currentNodeSlotIndex;
    }
    // The lane, node and slot at the cursor's indices; none when an index is outside the lists
    // (or the level is gone).
    [[nodiscard]] Lane* CurrentLane() const;
    [[nodiscard]] Node* CurrentNode() const;
    [[nodiscard]] NodeSlot* CurrentNodeSlot() const;
    // The unit in the cursor's slot, or none.
    [[nodiscard]] std::shared_ptr<unit::Actor> CurrentActor() const;

    // On a node holding a unit: the slot index becomes that of the first occupied slot in the
    // slot direction (Left or Right), starting next to the current slot; emits "Selected" only
    // when the index changed. Nothing on a node without units.
    void SelectNextUnit(const structure::Key& a_slotDirection);
    // Sets the cursor on the slot and emits "Selected"; a slot that is not on a lane node of the
    // level logs "Cannot find NodeSlot {0} in level" and leaves the cursor.
    void JumpToNode(const NodeSlot* a_slot);
    // The node one step from the cursor by indices (MapHelper::FindNextNode): the cursor's node
    // for a key that is no direction; none outside the level.
    [[nodiscard]] Node* FindNextNode(const structure::Key& a_direction) const;
    // Forward and Backward step along the lane onto slot 0; Right and Left step to the next
    // higher or lower lane at the same node index onto the first occupied slot found in the slot
    // direction from the node's first (Right) or last (Left) slot, that slot included, else slot
    // 0. Each move emits "Selected"; a move outside the level, or any other key, does nothing.
    void MoveToNextNode(const structure::Key& a_mapDirection,
                        const structure::Key& a_slotDirection);

private:
    // Moves to the lane of the index at the current node index, scanning from the first or the
    // last slot; logs and stays when that lane has no node there.
    void moveSideways(std::int32_t a_laneIndex, bool a_fromLastSlot,
                      const structure::Key& a_slotDirection);
    void setCursor(std::int32_t a_lane, std::int32_t a_node, std::int32_t a_slot);

    platform::Ref<Level> m_level;
    std::int32_t m_currentLaneIndex = -1;
    std::int32_t m_currentNodeIndex = -1;
    std::int32_t m_currentNodeSlotIndex = 0;
    basic::Signal m_onSelectionChanged;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::NodeSelectionSystem, "KEL.Lib.Game.Map.NodeSelectionSystem")
