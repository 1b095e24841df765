/*
 * Holds the module links of one ability, grouped by where they come from, and flattens them into a
 * single list on request.
 */
#include "mechanics/abilities/db/AbilityConfiguration.h"

#include <utility>

namespace kel::game::capability::db {

AbilityConfiguration::AbilityConfiguration(structure::Key a_id, structure::Key a_equipmentKey,
                                           std::vector<structure::Key> a_equipmentAbilities,
                                           PartAbilityMap a_partAbilities)
    : m_configId(std::move(a_id)),
      m_equipmentKey(std::move(a_equipmentKey)),
      m_equipmentAbilities(std::move(a_equipmentAbilities)),
      m_partAbilities(std::move(a_partAbilities)) {}

std::vector<structure::Key> AbilityConfiguration::AbilityModuleKeys() const {
    // Nothing is filtered out: a module linked to both the equipment and a part appears twice.
    // Equipment modules {A} and one part with {B, A} give A, B, A.
    std::vector<structure::Key> keys = m_equipmentAbilities;
    for (const auto& [part, modules] : m_partAbilities) {
        keys.insert(keys.end(), modules.begin(), modules.end());
    }
    return keys;
}

}  // namespace kel::game::capability::db
