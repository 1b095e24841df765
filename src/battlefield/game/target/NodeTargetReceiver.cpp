/*
 * Keeps one node as target: both setters write the same watched link, and the one taking a general
 * target first narrows it with a dynamic cast.
 */
#include "battlefield/game/target/NodeTargetReceiver.h"

#include "battlefield/game/map/Node.h"

namespace kel::game::target {

map::Node* NodeTargetReceiver::TargetNode() const {
    return m_target.Get();
}

bool NodeTargetReceiver::SetTarget(map::Node* a_node) {
    m_target = a_node;
    return true;
}

bool NodeTargetReceiver::SetTarget(ITarget* a_target) {
    auto* node = dynamic_cast<map::Node*>(a_target);
    if (node == nullptr) {
        return false;
    }
    m_target = node;
    return true;
}

}  // namespace kel::game::target
