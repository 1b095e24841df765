/*
 * Joins the equipment configurations with two link tables, one from equipment to modules and one
 * from parts to modules, into one constant object per ability. The constructor does all the
 * reading. Each result is held by shared pointer in two places, a map that serves Find and a
 * vector that keeps the order, and the two must stay in step.
 */
#include "mechanics/abilities/db/AbilityConfigurationDB.h"

#include <exception>
#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "mechanics/abilities/Keys.h"

namespace kel::game::capability::db {
namespace {

using structure::Key;
constexpr const char* kTag = "AbilityConfigurationDB";

}  // namespace

// The database pointer is copied, not moved, because the two link readers further down the
// initialiser list take it as well.
AbilityConfigurationDB::AbilityConfigurationDB(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
    std::shared_ptr<const crafting::EquipmentConfigurationDB> a_equipmentConfigDB)
    : m_db(a_db),
      m_equipmentConfigDB(std::move(a_equipmentConfigDB)),
      m_equipmentAbilities(a_db, Keys::Tables().EquipmentAbilityCombination,
                           Keys::Tables().EquipmentKey, Keys::Tables().AbilityModuleKey),
      m_partAbilities(a_db, Keys::Tables().PartAbilityCombination, Keys::Tables().PartKey,
                      Keys::Tables().AbilityModuleKey) {
    // Called from the body, when all members exist, since it uses both link readers and fills both
    // containers.
    read();
}

AbilityConfigurationPtr AbilityConfigurationDB::Find(const Key& a_configId) const {
    const AbilityConfigurationPtr* found = m_abilityConfigurations.Find(a_configId);
    return found != nullptr ? *found : nullptr;
}

void AbilityConfigurationDB::read() {
    if (m_equipmentConfigDB == nullptr) {
        debug::Logger::Error(kTag, "AbilityConfigurationDB has no equipment configurations");
        return;
    }
    kel::db::generic::OrderedKeyMap<std::vector<Key>> equipmentModules;
    kel::db::generic::OrderedKeyMap<std::vector<Key>> partModules;
    // Both tables are read before the first configuration is built, so a failure in either leaves
    // the store empty instead of holding abilities with only half of their modules.
    try {
        equipmentModules = m_equipmentAbilities.ReadMultiple();
        partModules = m_partAbilities.ReadMultiple();
    } catch (const std::exception& error) {
        debug::Logger::Error(kTag, Format("AbilityConfigurationDB cannot read the ability "
                                          "combinations, so it holds none: {0}",
                                          error.what()));
        return;
    }
    for (const auto& configuration : m_equipmentConfigDB->EquipmentConfigurations()) {
        if (configuration == nullptr) {
            continue;
        }
        const std::vector<Key>* linked = equipmentModules.Find(configuration->EquipmentKey());
        // A copy is taken because several configurations may use the same equipment, and each one
        // moves its own list away below.
        std::vector<Key> modules = linked != nullptr ? *linked : std::vector<Key>();
        AbilityConfiguration::PartAbilityMap parts;
        // If slots 1 and 3 hold part P with modules {A, B} and slot 2 holds a part without
        // modules, the result is the single entry P with {A, B}.
        for (const auto& [slot, part] : configuration->Parts()) {
            const std::vector<Key>* partLinked = partModules.Find(part);
            // A part mounted in two slots is listed once, with its first slot.
            if (partLinked != nullptr && !partLinked->empty()) {
                (void)parts.TryAdd(part, *partLinked);
            }
        }
        if (modules.empty() && parts.Empty()) {
            continue;
        }
        auto ability = std::make_shared<const AbilityConfiguration>(
            configuration->ConfigId(), configuration->EquipmentKey(), std::move(modules),
            std::move(parts));
        // The map decides first: a repeated id is refused here and skips the append, so it reaches
        // neither container. The pointer is passed without a move because the vector still needs
        // it.
        if (!m_abilityConfigurations.TryAdd(configuration->ConfigId(), ability)) {
            debug::Logger::Error(kTag, Format("AbilityConfigurationDB has a second equipment "
                                              "configuration {0}; the first is kept",
                                              configuration->ConfigId()));
            continue;
        }
        m_ordered.push_back(std::move(ability));
    }
}

}  // namespace kel::game::capability::db
