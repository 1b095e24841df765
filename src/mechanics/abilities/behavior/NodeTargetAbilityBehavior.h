#pragma once
// NodeTargetAbilityBehavior: the command of an ability aimed at a node. Setting the node hands
// it to every module that takes nodes; it does not evaluate the command. EvaluateExecute sets
// "CanExecute": a node is set (a destroyed one counts as none) and its connected node distance
// from the owner's node is above 0 and at most the ability's "Range" (the owner's own node and
// unconnected nodes are out of range).

#include <memory>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"

namespace kel::game::capability::behavior {

class NodeTargetAbilityBehavior : public ModularAbilityBehavior,
                                  public virtual target::INodeTargetReceiver {
public:
    explicit NodeTargetAbilityBehavior(const std::shared_ptr<capability::Ability>& a_parent)
        : ModularAbilityBehavior(a_parent) {}

    // The type key "NodeTargetAbilityBehavior" (the stored target type).
    static const structure::Key& k_type() {
        return structure::StaticKey<"NodeTargetAbilityBehavior">();
    }

    // The node set last; none before or once it was destroyed.
    [[nodiscard]] map::Node* TargetNode() const override { return m_targetNode.Get(); }
    // Stores the node (none allowed) and hands it to the node-taking modules; true.
    bool SetTarget(map::Node* a_targetNode) override;
    // The typed SetTarget for a node, and true; false, the target kept, for none and any other
    // kind of target.
    bool SetTarget(target::ITarget* a_target) override;
    // "CanExecute" = a node is set and in range (see the class comment).
    void EvaluateExecute() override;

private:
    BehaviorLink<map::Node> m_targetNode;
};

}  // namespace kel::game::capability::behavior

KEL_TYPE_NAME(kel::game::capability::behavior::NodeTargetAbilityBehavior,
              "KEL.Lib.Game.Capability.Behavior.NodeTargetAbilityBehavior")
