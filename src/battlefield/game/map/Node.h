#pragma once
// Node: one place of a lane, holding a few node slots. Its id is the key of the key holder
// on its scene object. Front and Back are the next and the previous node of its lane; Left
// and Right the connected node in the left and the right neighbour lane, set only for nodes
// that take part in a node connection. Init collects the slots below the node, and from then
// on a change of any slot is repeated on the node's "ChangedSignal" (Sender the node).
//
// The occupancy queries go over the slots in slot order; an excepted slot (none: no
// exception) is passed over.

#include <vector>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/NodeSlotTransitionAction.h"
#include "battlefield/game/target/ITarget.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit {
class Actor;
}

namespace kel::game::map {

class Lane;

class Node : public basic::DefaultKObjectBehavior, public virtual target::ITarget {
public:
    Node();

    // The type key "Node" (Map.Keys.Type).
    [[nodiscard]] basic::MetaType Type() const override;

    // Stores parent, front and back, takes the key holder on the node's object, collects the
    // slots on the object and below it (active ones, depth first in child order), initialises
    // each and follows its "ChangedSignal" (once, however often the level is initialised).
    void Init(Lane* a_parent, Node* a_front, Node* a_back);
    // Wires the transition actions of this node whose command is the given one and whose
    // source and target slot ids name a slot of this node and of the target node: each
    // takes the two slots and is initialised. Other actions are left untouched.
    void InitTransitions(Node* a_target, const structure::Key& a_command);
    // Sets the sideways neighbours.
    void InitConnection(Node* a_left, Node* a_right);

    // The key of the key holder on the object (taken at Init); Key::Null() without one.
    [[nodiscard]] structure::Key Id() const override;
    [[nodiscard]] Lane* Parent() const;
    [[nodiscard]] Node* Front() const;
    [[nodiscard]] Node* Back() const;
    [[nodiscard]] Node* Left() const;
    [[nodiscard]] Node* Right() const;

    // The slots in slot order (destroyed ones left out). Init collects them; until then they
    // are what the scene data set.
    [[nodiscard]] std::vector<NodeSlot*> NodeSlots() const;
    // The scene data's slots, replaced by Init.
    void SetNodeSlots(const std::vector<NodeSlot*>& a_slots);
    // The transition actions of the node, in order (scene data).
    void SetTransitions(const std::vector<NodeSlotTransitionAction*>& a_transitions);

    // The first slot whose id equals the key, or none.
    [[nodiscard]] NodeSlot* Slot(const structure::Key& a_id) const;
    // Right, Left, Front for Forward, Back for Backward; none for any other key.
    [[nodiscard]] Node* NodeInDirection(const structure::Key& a_direction) const;

    // True when a slot other than the excepted one holds a unit.
    [[nodiscard]] bool OneOccupied(const NodeSlot* a_except = nullptr) const;
    // The first slot other than the excepted one that holds a unit, or none.
    [[nodiscard]] NodeSlot* FirstOccupied(const NodeSlot* a_except = nullptr) const;
    // True when no slot holds a unit.
    [[nodiscard]] bool Free() const;
    // The number of slots without a unit.
    [[nodiscard]] int FreeCount() const;
    // True when every slot holds a unit.
    [[nodiscard]] bool CompletelyOccupied() const { return FreeCount() == 0; }
    // The first slot other than the excepted one without a unit, or none.
    [[nodiscard]] NodeSlot* FirstFree(const NodeSlot* a_except = nullptr) const;
    // True when FirstFree(except) is not none.
    [[nodiscard]] bool OneFree(const NodeSlot* a_except = nullptr) const {
        return FirstFree(a_except) != nullptr;
    }
    // True when a unit stands on the node and the given unit's faction is an enemy of the
    // first occupant's faction; false for a unit without a faction.
    [[nodiscard]] bool ContainsEnemy(const unit::Actor& a_actor) const;

    // The transition actions, in list order, whose source slot id names a slot of this node,
    // whose target slot id names a slot of the target node and whose command equals the
    // given one; when a source slot id is given (not the absent key), also only those whose
    // source slot id equals it.
    [[nodiscard]] std::vector<NodeSlotTransitionAction*> Transitions(
        const Node* a_target, const structure::Key& a_command,
        const structure::Key& a_sourceSlotId = structure::Key()) const;

private:
    void onSlotChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<structure::KeyHolder> m_keyHolder;
    BehaviorLink<Lane> m_parent;
    BehaviorLink<Node> m_front;
    BehaviorLink<Node> m_back;
    BehaviorLink<Node> m_left;
    BehaviorLink<Node> m_right;
    std::vector<platform::Ref<NodeSlot>> m_nodeSlots;
    std::vector<platform::Ref<NodeSlotTransitionAction>> m_transitions;
    // Shared with the carried object's signal table, which outlives the behaviour's members.
    std::shared_ptr<basic::Signal> m_onChanged;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::Node, "KEL.Lib.Game.Map.Node")
