#pragma once
// NodeSlotTransitionAction: the timeline that animates a unit from a slot of one node to a slot
// of a neighbour node. Nodes keep their transition actions (scene data) and wire them when the
// map is built: an action whose source slot id names a slot of its node and whose target slot
// id names a slot of the neighbour, for the action's command (the map direction of the move),
// takes the two slots and is initialised (the timeline action's Init).
//
// Play, in this order: the unit in the source slot and its actor controller (through the unit
// loader of the unit's faction); every controller track that overrides the root motion and
// names an animation track of this timeline starts that track at the source slot's world
// position; every controller track is bound to this timeline; the unit moves into the target
// slot; the timeline plays, and the action completes when it stops.
//
// A play without both slots or without a unit in the source slot logs an error and completes at
// once, moving nothing; so does a move the unit refuses. A unit without a controller (no loader, no
// view) is moved and the timeline played without bindings, with a warning.

#include <utility>

#include "battlefield/game/actionsystem/engine/TimelineAction.h"
#include "battlefield/game/map/NodeSlot.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"

namespace kel::game::map {

class NodeSlotTransitionAction : public actionsystem::engine::TimelineAction {
public:
    NodeSlotTransitionAction() = default;

    // The unit type the animation is made for (scene value).
    [[nodiscard]] const structure::Key& UnitType() const noexcept { return m_unitType; }
    void SetUnitType(structure::Key a_unitType) { m_unitType = std::move(a_unitType); }
    // The map direction of the move: Forward, Backward, Right or Left (scene value).
    [[nodiscard]] const structure::Key& Command() const noexcept { return m_command; }
    void SetCommand(structure::Key a_command) { m_command = std::move(a_command); }
    // The id of the slot the move starts from, in the action's own node (scene value).
    [[nodiscard]] const structure::Key& SourceNodeSlotId() const noexcept {
        return m_sourceNodeSlotId;
    }
    void SetSourceNodeSlotId(structure::Key a_id) { m_sourceNodeSlotId = std::move(a_id); }
    // The id of the slot the move ends in, in the neighbour node (scene value).
    [[nodiscard]] const structure::Key& TargetNodeSlotId() const noexcept {
        return m_targetNodeSlotId;
    }
    void SetTargetNodeSlotId(structure::Key a_id) { m_targetNodeSlotId = std::move(a_id); }

    // The slots set when the map was built (or by SetNodes); none before.
    [[nodiscard]] NodeSlot* Source() const { return m_source.Get(); }
    [[nodiscard]] NodeSlot* Target() const { return m_target.Get(); }
    // Stores both slots.
    void SetNodes(NodeSlot* a_source, NodeSlot* a_target);

    // See the class comment.
    void Play() override;

private:
    structure::Key m_unitType;
    structure::Key m_command;
    structure::Key m_sourceNodeSlotId;
    structure::Key m_targetNodeSlotId;
    platform::Ref<NodeSlot> m_source;
    platform::Ref<NodeSlot> m_target;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::NodeSlotTransitionAction, "KEL.Lib.Game.Map.NodeSlotTransitionAction")
