/*
 * Keeps the aimed-at node, passes it to the modules, and decides by map distance whether the
 * command can run. SetTarget leaves the decision as it was, so EvaluateExecute has to follow a
 * change of target or position.
 */
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"

#include <cstdint>

#include "battlefield/game/map/MapHelper.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability::behavior {

bool NodeTargetAbilityBehavior::SetTarget(map::Node* a_targetNode) {
    m_targetNode = BehaviorLink<map::Node>(a_targetNode);
    setModulesTarget<target::INodeTargetReceiver>(a_targetNode);
    return true;
}

bool NodeTargetAbilityBehavior::SetTarget(target::ITarget* a_target) {
    auto* node = dynamic_cast<map::Node*>(a_target);
    if (node == nullptr) {
        return false;
    }
    return SetTarget(node);
}

void NodeTargetAbilityBehavior::EvaluateExecute() {
    map::Node* node = TargetNode();
    const unit::ActorPtr owner = Actor();
    const std::shared_ptr<capability::Ability> ability = Ability();
    // With one of the three absent there is no distance to measure, so the flag is set to false
    // rather than left at its earlier value.
    if (node == nullptr || owner == nullptr || ability == nullptr) {
        setCanExecute(false);
        return;
    }
    const std::int32_t distance = map::MapHelper::ConnectedNodeDistance(owner->CurrentNode(), node);
    // With a range of 2, distances 1 and 2 pass while 0 and 3 fail.
    setCanExecute(distance > 0 && distance <= ability->Range());
}

}  // namespace kel::game::capability::behavior
