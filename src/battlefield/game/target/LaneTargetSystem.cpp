#include "battlefield/game/target/LaneTargetSystem.h"

#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/target/Keys.h"
#include "battlefield/game/unit/Actor.h"

namespace kel::game::target {

using structure::Key;

LaneTargetSystem::LaneTargetSystem(TemplateFactoryRef a_templateFactory)
    : AbstractTargetSystem(Keys::System().LaneTargetSystem, std::move(a_templateFactory)),
      m_links(ViewLinks(LaneTargetView::k_Kind())) {}

map::Lane* LaneTargetSystem::SelectedTargetLane() const {
    const auto view = std::dynamic_pointer_cast<LaneTargetView>(SelectedTargetView());
    return view != nullptr ? view->Payload() : nullptr;
}

void LaneTargetSystem::LoadLaneTargets(map::NodeSlot* a_sourceSlot) {
    removeTargets();
    const std::shared_ptr<unit::Actor> actor =
        a_sourceSlot != nullptr ? a_sourceSlot->Actor() : nullptr;
    map::Node* node = a_sourceSlot != nullptr ? a_sourceSlot->Parent() : nullptr;
    if (actor == nullptr || node == nullptr) {
        return;
    }
    const unit::Faction* faction = actor->Faction().get();
    // The reach follows the side's facing, so a side facing Backward sees the enemies towards
    // the lane's first node, as a side facing Forward sees those towards the last one.
    const int reach =
        LaneTargetView::ReachOf(node, map::MapHelper::ForwardDirectionOf(faction, node));
    const auto enemies = map::MapHelper::SearchEnemiesInRange(*actor, reach, true);
    if (const auto view = retrieve<LaneTargetView>(m_links)) {
        view->Load(node, faction, enemies);
    }
}

TargetViewPtr LaneTargetSystem::create(const Key& a_id) {
    return basic::KObject::Make<LaneTargetView>(a_id);
}

}  // namespace kel::game::target
