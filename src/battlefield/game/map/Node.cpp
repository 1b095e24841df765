/*
 * Ties a group of slots to its lane and to four neighbouring nodes, and answers who occupies it.
 * Init sets the lane and the Front and Back links, gathers the slots from the child objects and
 * subscribes to their change signals; InitConnection adds Left and Right. InitTransitions then
 * binds transition actions to slots, so both nodes need their slot lists by that time. Occupancy
 * is not stored here: each query reads the slots anew. A change in a slot is passed on as the
 * node's own change signal.
 */
#include "battlefield/game/map/Node.h"

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Lane.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::map {

using structure::Key;

Node::Node() : m_onChanged(std::make_shared<basic::Signal>(this)) {
    m_kObject->AddSignal(basic::Keys::Signal().ChangedSignal, m_onChanged);
}

basic::MetaType Node::Type() const {
    return basic::MetaType(Keys::Type().Node);
}

void Node::Init(Lane* a_parent, Node* a_front, Node* a_back) {
    m_parent = a_parent;
    m_front = a_front;
    m_back = a_back;
    m_keyHolder = Object().GetBehavior<structure::KeyHolder>();
    const basic::SlotDelegate onSlotChanged = basic::SlotDelegate::Member<&Node::onSlotChangedSlot>(this);
    // A level initialised again (the next match on the same scene) follows each slot once.
    for (NodeSlot* slot : NodeSlots()) {
        (void)slot->Disconnect(this, basic::Keys::Signal().ChangedSignal, onSlotChanged);
    }
    m_nodeSlots.clear();
    for (NodeSlot* slot : Object().GetBehaviorsInChildren<NodeSlot>()) {
        m_nodeSlots.emplace_back(slot);
    }
    for (NodeSlot* slot : NodeSlots()) {
        // A slot is initialised before it is connected, so signals it sends during its own Init do
        // not pass through the new connection.
        slot->Init(this);
        slot->Connect(this, basic::Keys::Signal().ChangedSignal, onSlotChanged);
    }
}

// Binds only the actions whose source slot is on this node, whose target slot is on a_target and
// whose command matches. The others stay untouched, so one call is needed for each target and
// command. A null target, as at the end of a lane, does nothing.
void Node::InitTransitions(Node* a_target, const Key& a_command) {
    if (a_target == nullptr) {
        return;
    }
    for (NodeSlotTransitionAction* action : LiveBehaviors(m_transitions)) {
        NodeSlot* source = Slot(action->SourceNodeSlotId());
        NodeSlot* target = a_target->Slot(action->TargetNodeSlotId());
        if (source != nullptr && target != nullptr && action->Command() == a_command) {
            // The slots are set first so that the action's Init can already use them.
            action->SetNodes(source, target);
            action->Init();
        }
    }
}

void Node::InitConnection(Node* a_left, Node* a_right) {
    m_left = a_left;
    m_right = a_right;
}

Key Node::Id() const {
    // Before Init (a slot list the scene data set) the holder is looked up on the object.
    const structure::KeyHolder* holder = m_keyHolder.Get();
    if (holder == nullptr) {
        // The holder found here is not stored, so each call before Init repeats the lookup.
        holder = Object().GetBehavior<structure::KeyHolder>();
    }
    return holder != nullptr ? holder->Key() : Key::Null();
}

Lane* Node::Parent() const {
    return m_parent.Get();
}
Node* Node::Front() const {
    return m_front.Get();
}
Node* Node::Back() const {
    return m_back.Get();
}
Node* Node::Left() const {
    return m_left.Get();
}
Node* Node::Right() const {
    return m_right.Get();
}

// Returns a vector by value, so a loop over it is not disturbed when m_nodeSlots is changed
// meanwhile.
std::vector<NodeSlot*> Node::NodeSlots() const {
    return LiveBehaviors(m_nodeSlots);
}

// Only stores the list: the slots are neither initialised nor connected here, and a later Init
// replaces them with those found on the child objects.
void Node::SetNodeSlots(const std::vector<NodeSlot*>& a_slots) {
    m_nodeSlots.assign(a_slots.begin(), a_slots.end());
}

void Node::SetTransitions(const std::vector<NodeSlotTransitionAction*>& a_transitions) {
    m_transitions.assign(a_transitions.begin(), a_transitions.end());
}

// If two slots share an id, the first in list order is returned.
NodeSlot* Node::Slot(const Key& a_id) const {
    for (NodeSlot* slot : NodeSlots()) {
        if (slot->Id() == a_id) {
            return slot;
        }
    }
    return nullptr;
}

// Null means either no neighbour on that side or a key that is none of the four directions. Walks
// such as MapHelper::SearchInDirection end on it.
Node* Node::NodeInDirection(const Key& a_direction) const {
    const Keys::DirectionKeys& directions = Keys::Direction();
    if (a_direction == directions.Right) {
        return Right();
    }
    if (a_direction == directions.Left) {
        return Left();
    }
    if (a_direction == directions.Forward) {
        return Front();
    }
    if (a_direction == directions.Backward) {
        return Back();
    }
    return nullptr;
}

bool Node::OneOccupied(const NodeSlot* a_except) const {
    return FirstOccupied(a_except) != nullptr;
}

// a_except is passed over even when occupied, which lets a caller ask about the other slots; null
// excludes none.
NodeSlot* Node::FirstOccupied(const NodeSlot* a_except) const {
    for (NodeSlot* slot : NodeSlots()) {
        if (slot != a_except && slot->Occupied()) {
            return slot;
        }
    }
    return nullptr;
}

// True only when every slot is empty: with one of three slots occupied this is false while
// FreeCount gives 2. A node without slots is free but has a FreeCount of 0.
bool Node::Free() const {
    return FirstOccupied() == nullptr;
}

int Node::FreeCount() const {
    int count = 0;
    for (const NodeSlot* slot : NodeSlots()) {
        if (!slot->Occupied()) {
            ++count;
        }
    }
    return count;
}

NodeSlot* Node::FirstFree(const NodeSlot* a_except) const {
    for (NodeSlot* slot : NodeSlots()) {
        if (slot != a_except && !slot->Occupied()) {
            return slot;
        }
    }
    return nullptr;
}

// Judges by the first occupant alone, and a unit without a faction sees no enemies here.
bool Node::ContainsEnemy(const unit::Actor& a_actor) const {
    const unit::FactionPtr faction = a_actor.Faction();
    const NodeSlot* first = FirstOccupied();
    if (faction == nullptr || first == nullptr) {
        return false;
    }
    return faction->IsEnemyOf(first->Actor()->Faction().get());
}

// Applies the same slot and command test as InitTransitions but changes nothing. A source slot id
// without a value accepts actions from any slot of this node.
std::vector<NodeSlotTransitionAction*> Node::Transitions(const Node* a_target, const Key& a_command,
                                                         const Key& a_sourceSlotId) const {
    std::vector<NodeSlotTransitionAction*> found;
    if (a_target == nullptr) {
        return found;
    }
    for (NodeSlotTransitionAction* action : LiveBehaviors(m_transitions)) {
        if (Slot(action->SourceNodeSlotId()) != nullptr &&
            a_target->Slot(action->TargetNodeSlotId()) != nullptr &&
            action->Command() == a_command &&
            (!a_sourceSlotId.HasValue() || action->SourceNodeSlotId() == a_sourceSlotId)) {
            found.push_back(action);
        }
    }
    return found;
}

// The slot's parameter is dropped, so listeners learn that the node changed but not which slot,
// and have to query it again.
void Node::onSlotChangedSlot(const basic::BasicSignalParameterPtr&) {
    m_onChanged->Emit();
}

}  // namespace kel::game::map
