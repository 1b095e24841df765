/*
 * Turns the units an ability can reach into an offer of their nodes. LoadNodeTargets searches the
 * units, collects their nodes and passes the distinct ones to showNodeTargets, which replaces the
 * current views with one loaded view per node. That second step is virtual and accepts any node
 * list, so a derived system can feed it other nodes.
 */
#include "battlefield/game/target/NodeTargetSystem.h"

#include <algorithm>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/target/Keys.h"
#include "battlefield/game/unit/Actor.h"

namespace kel::game::target {

using structure::Key;

namespace {
// The entries of the list without repeats, in order of first appearance (none left out).
std::vector<map::Node*> Distinct(const std::vector<map::Node*>& a_nodes) {
    // A linear search per entry keeps the order, which sorting would lose: A, B, none, A gives A,
    // B.
    std::vector<map::Node*> distinct;
    for (map::Node* node : a_nodes) {
        if (node != nullptr &&
            std::find(distinct.begin(), distinct.end(), node) == distinct.end()) {
            distinct.push_back(node);
        }
    }
    return distinct;
}
}  // namespace

NodeTargetSystem::NodeTargetSystem(TemplateFactoryRef a_templateFactory)
    : AbstractTargetSystem(Keys::System().NodeTargetSystem, std::move(a_templateFactory)),
      m_links(ViewLinks(NodeTargetView::k_Kind())) {}

map::Node* NodeTargetSystem::SelectedTargetNode() const {
    const auto view = std::dynamic_pointer_cast<NodeTargetView>(SelectedTargetView());
    return view != nullptr ? view->Payload() : nullptr;
}

void NodeTargetSystem::LoadNodeTargets(const std::shared_ptr<unit::Actor>& a_actor,
                                       std::int32_t a_range, const ITargetFilter* a_filter) {
    if (a_actor == nullptr || a_filter == nullptr) {
        removeTargets();
        return;
    }
    const map::Keys::DirectionKeys& direction = map::Keys::Direction();
    std::vector<map::Node*> nodes;
    for (const std::shared_ptr<unit::Actor>& unit : map::MapHelper::SearchInRange(
             *a_actor, a_range, *a_filter, {direction.Forward, direction.Left, direction.Right},
             false)) {
        // Units sharing a node add it repeatedly, and a unit without a node adds none; Distinct
        // removes both.
        nodes.push_back(unit->CurrentNode());
    }
    map::NodeSlot* start = a_actor->CurrentSlot();
    // The list is reduced here already because it also becomes the search space of each view. Area
    // range 1 limits a view's description to its own node.
    showNodeTargets(
        start, map::MapHelper::ForwardDirectionOf(a_actor->Faction().get(), a_actor->CurrentNode()),
        Distinct(nodes), 1, false);
}

void NodeTargetSystem::showNodeTargets(map::NodeSlot* a_start, const Key& a_forwardDirection,
                                       const std::vector<map::Node*>& a_nodes,
                                       std::int32_t a_areaRange, bool a_excludeStart) {
    removeTargets();
    const map::Node* startNode = a_start != nullptr ? a_start->Parent() : nullptr;
    // Only the views are made distinct: Load below receives the list as given, so a search space
    // can hold a node twice.
    for (map::Node* node : Distinct(a_nodes)) {
        const auto view = retrieve<NodeTargetView>(m_links);
        if (view == nullptr) {
            continue;
        }
        view->Load(node, a_start, a_forwardDirection, a_nodes, a_areaRange);
        // Distinct leaves no null node, so an offer without a start slot hides nothing.
        if (a_excludeStart && node == startNode) {
            view->HideUI();
        }
    }
}

TargetViewPtr NodeTargetSystem::create(const Key& a_id) {
    return basic::KObject::Make<NodeTargetView>(a_id);
}

}  // namespace kel::game::target
