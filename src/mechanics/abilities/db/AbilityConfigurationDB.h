#pragma once
// AbilityConfigurationDB: the ability configurations of the content database, read once at
// construction: one per equipment configuration (in the store's order) whose equipment
// ("EquipmentAbilityCombination") or mounted parts ("PartAbilityCombination") link modules;
// a configuration that links none has no ability. A database that cannot be read is logged
// and gives no configurations.

#include <memory>
#include <vector>

#include "battlefield/game/crafting/EquipmentConfigurationDB.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/EntryDB.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "mechanics/abilities/db/AbilityConfiguration.h"

namespace kel::game::capability::db {

class AbilityConfigurationDB {
public:
    AbilityConfigurationDB(
        std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
        std::shared_ptr<const crafting::EquipmentConfigurationDB> a_equipmentConfigDB);

    // The configurations in insertion order.
    [[nodiscard]] const std::vector<AbilityConfigurationPtr>& AbilityConfigurations()
        const noexcept {
        return m_ordered;
    }
    // The configuration of the equipment configuration id; none when it has no ability.
    [[nodiscard]] AbilityConfigurationPtr Find(const structure::Key& a_configId) const;

private:
    void read();

    kel::db::generic::OrderedKeyMap<AbilityConfigurationPtr> m_abilityConfigurations;
    std::vector<AbilityConfigurationPtr> m_ordered;
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    std::shared_ptr<const crafting::EquipmentConfigurationDB> m_equipmentConfigDB;
    kel::db::generic::EntryDB m_equipmentAbilities;
    kel::db::generic::EntryDB m_partAbilities;
};

using AbilityConfigurationDBPtr = std::shared_ptr<const AbilityConfigurationDB>;

}  // namespace kel::game::capability::db

KEL_TYPE_NAME(kel::game::capability::db::AbilityConfigurationDB,
              "KEL.Lib.Game.Capability.DB.AbilityConfigurationDB")
