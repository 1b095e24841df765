/*
 * Turns a range search around an acting unit into a choice of unit views. LoadUnitTargetsOnLane
 * drops the former offer, searches, sorts and hands each unit found to offerUnit with the links
 * taken in the constructor. SelectedTargetActor then reads the choice back from the selected view.
 */
#include "battlefield/game/target/ActorTargetSystem.h"

#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/target/Keys.h"
#include "battlefield/game/unit/Actor.h"

namespace kel::game::target {

using structure::Key;

ActorTargetSystem::ActorTargetSystem(TemplateFactoryRef a_templateFactory)
    : AbstractTargetSystem(Keys::System().ActorTargetSystem, std::move(a_templateFactory)),
      m_links(ViewLinks(ActorTargetView::k_Kind())) {}

std::shared_ptr<unit::Actor> ActorTargetSystem::SelectedTargetActor() const {
    // The cast gives null both for no selection and for a view of another kind. A matching view
    // can still yield none, because it only watches its unit.
    const auto view = std::dynamic_pointer_cast<ActorTargetView>(SelectedTargetView());
    return view != nullptr ? view->Payload() : nullptr;
}

bool ActorTargetSystem::LoadUnitTargetsOnLane(const std::shared_ptr<unit::Actor>& a_actor,
                                              std::int32_t a_range, const ITargetFilter* a_filter) {
    removeTargets();
    if (a_actor == nullptr || a_filter == nullptr) {
        return false;
    }
    const map::Keys::DirectionKeys& direction = map::Keys::Direction();
    std::vector<std::shared_ptr<unit::Actor>> found = map::MapHelper::SearchInRange(
        *a_actor, a_range, *a_filter, {direction.Forward, direction.Left, direction.Right}, false);
    if (found.empty()) {
        return false;
    }
    // The loop below offers in list order, so the sorting decides the order of the views: units at
    // distances 1, 3 and 2 are offered as 3, 2, 1.
    found = map::MapHelper::OrderByDistance(a_actor->CurrentSlot(), std::move(found), false);
    for (const std::shared_ptr<unit::Actor>& unit : found) {
        offerUnit<ActorTargetView>(m_links, unit);
    }
    return true;
}

TargetViewPtr ActorTargetSystem::create(const Key& a_id) {
    return basic::KObject::Make<ActorTargetView>(a_id);
}

void ActorTargetSystem::disconnectTarget(const TargetViewPtr& a_view) {
    disconnectDeath(a_view);
}

}  // namespace kel::game::target
