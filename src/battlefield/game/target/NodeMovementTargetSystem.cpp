/*
 * Builds the two move offers of a unit and keeps the path to the node chosen from them. Both
 * loaders put the unit's own node first, add the friendly nodes MapHelper finds, and end in
 * showNodeTargets, which records the list and lets the base class make the views. A later choice
 * arrives in setSelected, which searches a path from the data stored in the chosen view and marks
 * the views along it. Each new offer replaces the area and drops the path, so both belong to the
 * current views.
 */
#include "battlefield/game/target/NodeMovementTargetSystem.h"

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"

namespace kel::game::target {

using structure::Key;

NodeMovementTargetSystem::NodeMovementTargetSystem(TemplateFactoryRef a_templateFactory)
    : NodeTargetSystem(std::move(a_templateFactory)) {}

std::vector<map::Node*> NodeMovementTargetSystem::PathArea() const {
    return LiveBehaviors(m_pathArea);
}

void NodeMovementTargetSystem::LoadEmptyForwardNodeBranch(
    const std::shared_ptr<unit::Actor>& a_actor, std::int32_t a_range) {
    map::Node* node = a_actor != nullptr ? a_actor->CurrentNode() : nullptr;
    if (node == nullptr) {
        // The empty offer still runs the whole step, so the previous views, path and area are
        // cleared as well.
        showNodeTargets(nullptr, Key(), {}, 0, true);
        return;
    }
    const unit::Faction* faction = a_actor->Faction().get();
    const Key forward = map::MapHelper::ForwardDirectionOf(faction, node);
    std::vector<map::Node*> nodes =
        map::MapHelper::CollectFriendlyNodesInRange(node, faction, forward, a_range);
    // Inserted before the side searches, so branches off the unit's own node are looked for too.
    nodes.insert(nodes.begin(), node);
    const map::Keys::DirectionKeys& direction = map::Keys::Direction();
    // For a range of 2 the forward search above gets 2 and both side searches get 3.
    const std::vector<map::Node*> left = map::MapHelper::BranchFriendlyNodesInRange(
        nodes, faction, direction.Left, forward, a_range + 1);
    const std::vector<map::Node*> right = map::MapHelper::BranchFriendlyNodesInRange(
        nodes, faction, direction.Right, forward, a_range + 1);
    // Appended only after both searches, so the right branches start from the forward row alone
    // and not from nodes found on the left.
    nodes.insert(nodes.end(), left.begin(), left.end());
    nodes.insert(nodes.end(), right.begin(), right.end());
    showNodeTargets(a_actor->CurrentSlot(), forward, nodes, 0, true);
}

void NodeMovementTargetSystem::LoadEmptySideNodes(const std::shared_ptr<unit::Actor>& a_actor,
                                                  std::int32_t a_range) {
    map::Node* node = a_actor != nullptr ? a_actor->CurrentNode() : nullptr;
    if (node == nullptr) {
        showNodeTargets(nullptr, Key(), {}, 0, true);
        return;
    }
    const unit::Faction* faction = a_actor->Faction().get();
    const map::Keys::DirectionKeys& direction = map::Keys::Direction();
    std::vector<map::Node*> nodes{node};
    for (const Key& side : {direction.Right, direction.Left}) {
        const std::vector<map::Node*> found =
            map::MapHelper::CollectFriendlyNodesInRange(node, faction, side, a_range);
        nodes.insert(nodes.end(), found.begin(), found.end());
    }
    // The forward direction goes along although the nodes lie sideways, because setSelected reads
    // it from the view for the path search.
    showNodeTargets(a_actor->CurrentSlot(), map::MapHelper::ForwardDirectionOf(faction, node),
                    nodes, 0, true);
}

void NodeMovementTargetSystem::showNodeTargets(map::NodeSlot* a_start,
                                               const Key& a_forwardDirection,
                                               const std::vector<map::Node*>& a_nodes,
                                               std::int32_t a_areaRange, bool a_excludeStart) {
    m_selectedPath.reset();
    // The area keeps the list as given, repeats included; repeats are dropped only for the views.
    m_pathArea.assign(a_nodes.begin(), a_nodes.end());
    NodeTargetSystem::showNodeTargets(a_start, a_forwardDirection, a_nodes, a_areaRange,
                                      a_excludeStart);
}

void NodeMovementTargetSystem::setSelected(const TargetViewPtr& a_view) {
    for (const TargetViewPtr& offered : TargetViews()) {
        if (auto* nodeView = dynamic_cast<NodeTargetView*>(offered.get())) {
            nodeView->SetIntermediateNode(false);
        }
    }
    const auto* view = dynamic_cast<const NodeTargetView*>(a_view.get());
    if (view == nullptr) {
        m_selectedPath.reset();
        NodeTargetSystem::setSelected(a_view);
        return;
    }
    std::optional<map::Path> path = map::MapHelper::FindNodePath(
        view->StartSlot(), view->Payload(), view->ForwardDirection(), view->SearchSpace());
    // The stored path stays untouched here, as the base selection does.
    if (!path.has_value()) {
        return;
    }
    // Stored before the base step, so code reacting to the new selection already reads the new
    // path.
    m_selectedPath = std::move(path);
    NodeTargetSystem::setSelected(a_view);
    // Marking comes after the base step because NodeTargetView::Deselect clears the mark of its
    // view. A path over nodes A, B and C with C selected marks A and B.
    for (const platform::Ref<map::NodeSlot>& slot : m_selectedPath->NodeSlots()) {
        const map::Node* passed = slot.Get() != nullptr ? slot->Parent() : nullptr;
        if (passed == nullptr || passed == view->Payload()) {
            continue;
        }
        for (const TargetViewPtr& offered : TargetViews()) {
            auto* nodeView = dynamic_cast<NodeTargetView*>(offered.get());
            if (nodeView != nullptr && nodeView->Payload() == passed) {
                nodeView->SetIntermediateNode(true);
            }
        }
    }
}

}  // namespace kel::game::target
