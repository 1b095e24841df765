/*
 * Ties an ability to its resource links and its unit; the links decide its configuration id, the
 * unit is held only weakly.
 */
#include "battlefield/game/unit/Ability.h"

#include <utility>

namespace kel::game::unit {

Ability::Ability(structure::Key a_id, resource::ResourceLinksPtr a_resources)
    : StatComponent(std::move(a_id)), m_resources(std::move(a_resources)) {}

structure::Key Ability::ConfigId() const {
    return m_resources != nullptr ? m_resources->Category() : structure::Key();
}

void Ability::Own(const std::shared_ptr<Actor>& a_owner) {
    m_owner = a_owner;
}

}  // namespace kel::game::unit
