/*
 * Sets up an ability's name, costs and range, and links it to the command that performs it and the
 * filter chain that picks targets. Own passes the owner to the base class, then the command, then
 * the filters; execution goes through the command alone. Command and filters may both be absent,
 * and each use checks for that.
 */
#include "mechanics/abilities/Ability.h"

#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"

namespace kel::game::capability {

Ability::Ability(structure::Key a_id, resource::ResourceLinksPtr a_resources)
    : unit::Ability(std::move(a_id), std::move(a_resources)) {
    const auto& stat = crafting::Keys::Stat();
    m_name = std::make_shared<basic::Property<std::string>>(stat.Name, std::string());
    (void)AddProperty(m_name);
    // The member keeps the typed pointer that the getter reads, while the component registers the
    // same object under its key.
    m_actionCost = std::make_shared<stats::StatInt>(stat.Action, 0, this);
    (void)AddStat(m_actionCost);
    m_radCost = std::make_shared<stats::StatInt>(stat.RadCost, 0, this);
    (void)AddStat(m_radCost);
    m_range = std::make_shared<basic::Property<std::int32_t>>(stat.Range, 0);
    (void)AddProperty(m_range);
}

void Ability::SetBehavior(std::shared_ptr<behavior::AbilityCommandBehavior> a_behavior) {
    m_behavior = std::move(a_behavior);
}

void Ability::SetTargetFilter(std::shared_ptr<target::ActorTargetFilter> a_filter) {
    m_targetFilter = std::move(a_filter);
}

void Ability::Own(const std::shared_ptr<unit::Actor>& a_owner) {
    unit::Ability::Own(a_owner);
    if (m_behavior != nullptr) {
        m_behavior->Init(a_owner);
    }
    // Read after the command's Init: modules may have put filters in front of the chain.
    if (m_targetFilter != nullptr) {
        m_targetFilter->Init(Owner());
    }
}

bool Ability::CanExecute() const {
    return m_behavior != nullptr && m_behavior->CanExecute();
}

bool Ability::Execute() {
    // Held across the call: a module's effect may drop the unit that holds this ability.
    const std::shared_ptr<behavior::AbilityCommandBehavior> command = m_behavior;
    // The command is asked again here, so a caller that skipped CanExecute cannot start one that
    // refuses.
    return command != nullptr && command->CanExecute() && command->Execute();
}

}  // namespace kel::game::capability
