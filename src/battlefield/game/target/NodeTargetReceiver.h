#pragma once
// NodeTargetReceiver: a plain receiver of node targets (the node-targeting ability modules).
// The node is a behaviour of the level scene, so it is watched: it reads none once destroyed.

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/TypeName.h"

namespace kel::game::target {

class NodeTargetReceiver : public virtual INodeTargetReceiver {
public:
    NodeTargetReceiver() = default;

    [[nodiscard]] map::Node* TargetNode() const override;
    // Stores the node (none allowed); true.
    bool SetTarget(map::Node* a_node) override;
    // Stores the target when it is a node and gives true; false, nothing stored, for any other
    // target and for none.
    bool SetTarget(ITarget* a_target) override;

private:
    BehaviorLink<map::Node> m_target;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::NodeTargetReceiver, "KEL.Lib.Game.Target.NodeTargetReceiver")
