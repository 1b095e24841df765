#pragma once
// NodeTransitionSystem: carries out one player's lane entries and moves. A newly built unit
// walks into its lane from an entry node (EnterLane); a unit walks along a path (Move). The
// unit's model moves at once; its controller animates the move (ActorController). The input
// system makes one per player.
//
// Make it with KObject::Make<NodeTransitionSystem>(level).

#include <vector>

#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlotTransitionAction.h"
#include "battlefield/game/map/Path.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit::engine {
class ActorController;
}

namespace kel::game::map {

class NodeTransitionSystem : public basic::KObject {
public:
    explicit NodeTransitionSystem(Level* a_level);

    // The type key "NodeTransitionSystem", also the tag of its log lines.
    static const structure::Key& k_NodeTransitionSystem() {
        return structure::StaticKey<"NodeTransitionSystem">();
    }
    [[nodiscard]] basic::MetaType Type() const override;

    // The lane's end entry node when the target is the lane's last node, else its begin entry
    // node; none for none or a node without lane.
    [[nodiscard]] static Node* EntryNode(const Node* a_target);
    // In three steps: the controller's object is placed at the entry node's first slot, the
    // unit moves into that slot and then moves along the path from there to the target's first
    // free slot. False, with an error and nothing changed, without a unit, an entry slot, or a
    // free slot on the target.
    [[nodiscard]] bool EnterLane(unit::engine::ActorController* a_controller, Node* a_target);
    // The unit moves along the path (its controller animates it); false, without any change,
    // when the path's target slot holds a unit, or without a unit.
    [[nodiscard]] bool Move(unit::engine::ActorController* a_controller, const Path& a_path);

    // The source node's transitions towards the target (the map direction between them as the
    // command; Forward or Backward in one lane, Right or Left across lanes), of the source slot
    // when one is given; empty, with an error, when the two nodes have no such direction.
    [[nodiscard]] std::vector<NodeSlotTransitionAction*> actions(
        const Node* a_target, const Node* a_source,
        const structure::Key& a_sourceSlotId = structure::Key()) const;
    // True when one of those transitions leads to a free target slot.
    [[nodiscard]] bool AnyActionNodesFree(const Node* a_source, const Node* a_target) const;

private:
    platform::Ref<Level> m_level;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::NodeTransitionSystem, "KEL.Lib.Game.Map.NodeTransitionSystem")
