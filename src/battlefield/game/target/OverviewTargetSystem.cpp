/*
 * Offers a given list of units as it comes, with no search or filter of its own: the old views are
 * removed, then each unit present goes through offerUnit of the base class. disconnectTarget ends
 * the death connection of a view.
 */
#include "battlefield/game/target/OverviewTargetSystem.h"

#include "battlefield/game/target/Keys.h"
#include "battlefield/game/unit/Actor.h"

namespace kel::game::target {

using structure::Key;

OverviewTargetSystem::OverviewTargetSystem(TemplateFactoryRef a_templateFactory)
    : AbstractTargetSystem(Keys::System().OverviewTargetSystem, std::move(a_templateFactory)),
      m_links(ViewLinks(OverviewTargetView::k_Kind())) {}

std::shared_ptr<unit::Actor> OverviewTargetSystem::SelectedTargetActor() const {
    const auto view = std::dynamic_pointer_cast<OverviewTargetView>(SelectedTargetView());
    return view != nullptr ? view->Payload() : nullptr;
}

bool OverviewTargetSystem::LoadOverviewTargets(
    const std::vector<std::shared_ptr<unit::Actor>>& a_units) {
    removeTargets();
    // Units are not compared with each other, so one listed twice is passed on twice.
    for (const std::shared_ptr<unit::Actor>& unit : a_units) {
        if (unit != nullptr) {
            offerUnit<OverviewTargetView>(m_links, unit);
        }
    }
    // An empty list also gives true and just leaves no views.
    return true;
}

TargetViewPtr OverviewTargetSystem::create(const Key& a_id) {
    return basic::KObject::Make<OverviewTargetView>(a_id);
}

void OverviewTargetSystem::disconnectTarget(const TargetViewPtr& a_view) {
    disconnectDeath(a_view);
}

}  // namespace kel::game::target
