/*
 * Moves a cursor over the level by three indices and reports the moves with a signal. The
 * accessors build on one another, from level to lane, node, slot and unit, and look the indices up
 * again on each call, so an index that no longer fits gives none instead of a stale pointer.
 * JumpToNode and the moves to another node end in setCursor, which writes the three indices
 * together and emits; SelectNextUnit changes the slot index alone.
 */
#include "battlefield/game/map/NodeSelectionSystem.h"

#include <cstddef>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"

namespace kel::game::map {

using structure::Key;

namespace {

// The entry at the index; none outside the list.
template <class T>
T* EntryAt(const std::vector<T*>& a_list, std::int32_t a_index) {
    // With three entries the indices 0 to 2 give an entry, while 3 and the start value -1 give
    // none. Callers rely on this to probe one step past either end.
    return a_index >= 0 && static_cast<std::size_t>(a_index) < a_list.size()
               ? a_list[static_cast<std::size_t>(a_index)]
               : nullptr;
}

// The position of the entry in the list; -1 when it is not there.
template <class T>
std::int32_t IndexIn(const std::vector<T*>& a_list, const T* a_entry) {
    for (std::size_t i = 0; i < a_list.size(); ++i) {
        // A null entry is never found, even when the list itself holds a null.
        if (a_entry != nullptr && a_list[i] == a_entry) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

}  // namespace

// The slot index keeps its initial 0 and no signal is emitted. A start lane that is not in the
// level leaves the lane index at -1, which is enough to make CurrentLane, and with it the node,
// slot and unit, none.
NodeSelectionSystem::NodeSelectionSystem(Level* a_level, const Node* a_start)
    : m_level(a_level), m_onSelectionChanged(this) {
    addSignal(basic::Keys::Signal().Selected, m_onSelectionChanged);
    const Lane* lane = a_start != nullptr ? a_start->Parent() : nullptr;
    if (a_level != nullptr && lane != nullptr) {
        m_currentLaneIndex = IndexIn(a_level->Lanes(), lane);
        m_currentNodeIndex = IndexIn(lane->Nodes(), a_start);
    }
}

basic::MetaType NodeSelectionSystem::Type() const {
    return basic::MetaType(k_NodeSelectionSystem());
}

Lane* NodeSelectionSystem::CurrentLane() const {
    const Level* level = m_level.Get();
    return level != nullptr ? EntryAt(level->Lanes(), m_currentLaneIndex) : nullptr;
}

Node* NodeSelectionSystem::CurrentNode() const {
    const Lane* lane = CurrentLane();
    return lane != nullptr ? EntryAt(lane->Nodes(), m_currentNodeIndex) : nullptr;
}

NodeSlot* NodeSelectionSystem::CurrentNodeSlot() const {
    const Node* node = CurrentNode();
    return node != nullptr ? EntryAt(node->NodeSlots(), m_currentNodeSlotIndex) : nullptr;
}

std::shared_ptr<unit::Actor> NodeSelectionSystem::CurrentActor() const {
    const NodeSlot* slot = CurrentNodeSlot();
    return slot != nullptr ? slot->Actor() : nullptr;
}

void NodeSelectionSystem::SelectNextUnit(const Key& a_slotDirection) {
    const Node* node = CurrentNode();
    if (node == nullptr || !node->OneOccupied()) {
        return;
    }
    const std::int32_t previous = m_currentNodeSlotIndex;
    // The flag true leaves the current slot out of the scan, where moveSideways passes false to
    // include its start. When nothing is found the index stays.
    if (const NodeSlot* next =
            MapHelper::NodeSlotOccupiedInDirection(CurrentNodeSlot(), a_slotDirection, true)) {
        m_currentNodeSlotIndex = MapHelper::Index(next);
    }
    // The scan may lead back to the same index; listeners then hear nothing. The comparison is
    // what separates this from setCursor, which emits even for an unchanged position.
    if (m_currentNodeSlotIndex != previous) {
        m_onSelectionChanged.Emit();
    }
}

void NodeSelectionSystem::JumpToNode(const NodeSlot* a_slot) {
    const Node* node = a_slot != nullptr ? a_slot->Parent() : nullptr;
    const Lane* lane = node != nullptr ? node->Parent() : nullptr;
    const Level* level = m_level.Get();
    // A failed lookup passes -1 down the chain, and each index of 0 or more proves that the
    // pointer used next is not null. The single test of slotIndex therefore covers a null slot, a
    // slot without parent, and a lane, node or slot missing from its list. A slot found at lane 2,
    // node 4, place 1 gives setCursor(2, 4, 1).
    const std::int32_t laneIndex =
        level != nullptr && lane != nullptr ? IndexIn(level->Lanes(), lane) : -1;
    const std::int32_t nodeIndex = laneIndex >= 0 ? IndexIn(lane->Nodes(), node) : -1;
    const std::int32_t slotIndex = nodeIndex >= 0 ? IndexIn(node->NodeSlots(), a_slot) : -1;
    if (slotIndex < 0) {
        debug::Logger::Error(k_NodeSelectionSystem(),
                             Format("Cannot find NodeSlot {0} in level",
                                    a_slot != nullptr ? a_slot->Id() : Key::Null()));
        return;
    }
    setCursor(laneIndex, nodeIndex, slotIndex);
}

Node* NodeSelectionSystem::FindNextNode(const Key& a_direction) const {
    return MapHelper::FindNextNode(a_direction, CurrentNode());
}

void NodeSelectionSystem::MoveToNextNode(const Key& a_mapDirection, const Key& a_slotDirection) {
    const Keys::DirectionKeys& directions = Keys::Direction();
    if (a_mapDirection == directions.Forward) {
        const Lane* lane = CurrentLane();
        // Looks one node ahead before moving: on the last node of the lane the entry is none and
        // the cursor stays. The slot direction plays no part in moves along the lane.
        if (lane != nullptr && EntryAt(lane->Nodes(), m_currentNodeIndex + 1) != nullptr) {
            setCursor(m_currentLaneIndex, m_currentNodeIndex + 1, 0);
        }
    } else if (a_mapDirection == directions.Backward) {
        // From node 3 the cursor goes to node 2; at node 0 it stays.
        if (m_currentNodeIndex > 0) {
            setCursor(m_currentLaneIndex, m_currentNodeIndex - 1, 0);
        }
    } else if (a_mapDirection == directions.Right) {
        // Right enters the new node at its first slot, Left at its last. The lane index is passed
        // on unchecked: Left from lane 0 asks for lane -1, which moveSideways turns down.
        moveSideways(m_currentLaneIndex + 1, false, a_slotDirection);
    } else if (a_mapDirection == directions.Left) {
        moveSideways(m_currentLaneIndex - 1, true, a_slotDirection);
    }
}

void NodeSelectionSystem::moveSideways(std::int32_t a_laneIndex, bool a_fromLastSlot,
                                       const Key& a_slotDirection) {
    const Level* level = m_level.Get();
    const Lane* lane = level != nullptr ? EntryAt(level->Lanes(), a_laneIndex) : nullptr;
    // Stepping over the edge of the map is an ordinary input and ends silently. A lane that exists
    // but is too short, say four nodes with the cursor at index 5, is logged below.
    if (lane == nullptr) {
        return;
    }
    const Node* node = EntryAt(lane->Nodes(), m_currentNodeIndex);
    if (node == nullptr) {
        debug::Logger::Error(k_NodeSelectionSystem(),
                             Format("Cannot move to lane {0}: it has no node {1}", lane->Name(),
                                    m_currentNodeIndex));
        return;
    }
    const std::vector<NodeSlot*> slots = node->NodeSlots();
    const NodeSlot* start =
        slots.empty() ? nullptr : (a_fromLastSlot ? slots.back() : slots.front());
    const NodeSlot* occupied =
        MapHelper::NodeSlotOccupiedInDirection(start, a_slotDirection, false);
    // Without a unit in the scanned slots the cursor still changes lane and lands on slot 0, also
    // when the scan began at the last slot.
    setCursor(a_laneIndex, m_currentNodeIndex,
              occupied != nullptr ? MapHelper::Index(occupied) : 0);
}

// All three indices are written before the signal, so a listener that asks for the current node or
// unit sees the new place and not a mix of old and new.
void NodeSelectionSystem::setCursor(std::int32_t a_lane, std::int32_t a_node, std::int32_t a_slot) {
    m_currentLaneIndex = a_lane;
    m_currentNodeIndex = a_node;
    m_currentNodeSlotIndex = a_slot;
    m_onSelectionChanged.Emit();
}

}  // namespace kel::game::map
