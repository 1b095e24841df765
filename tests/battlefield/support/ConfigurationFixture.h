#pragma once
// The player's configuration database for the store tests, built by the content tool: the
// tables of unit designs, their child tables and the decks, empty unless a test adds rows.
// The list models hold the units, equipment and abilities the rows refer to.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/ContentFixture.h"
#include "data/DbFixture.h"
#include "data/KeyPaths.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "support/TestEnvironment.h"

namespace configurationtest {

using kel::game::configuration::AbstractUnitConfiguration;
using kel::game::configuration::DBInsertUnitConfiguration;
using kel::game::configuration::DeckConfigurationDB;
using kel::game::configuration::UnitConfigurationDB;
using kel::game::configuration::UnitConfigurationPtr;
using kel::game::crafting::MakeSlotId;
using kel::structure::Key;

inline const char* const kSchema = R"sql(
CREATE TABLE UnitConfiguration ( UnitConfigurationKey INTEGER PRIMARY KEY,
  UnitConfigurationName TEXT, UnitTypeKey INTEGER );
CREATE TABLE DefaultUnitConfiguration ( UnitConfigurationKey INTEGER PRIMARY KEY,
  UnitConfigurationName TEXT, UnitTypeKey INTEGER );
CREATE TABLE UnitMount ( UnitConfigurationKey INTEGER, SlotKey INTEGER, EquipmentKey INTEGER );
CREATE TABLE UnitAbility ( UnitConfigurationKey INTEGER, AbilityConfigurationId INTEGER );
CREATE TABLE DeckConfiguration ( DeckConfigurationKey INTEGER PRIMARY KEY,
  DeckConfigurationName TEXT, HeroKey INTEGER );
CREATE TABLE DeckUnit ( DeckConfigurationKey INTEGER, UnitConfigurationKey INTEGER );
)sql";

// Triggers that refuse, with an SQLite error, every row of the table whose column holds the
// key "Broken" (its hash is written out: the stored trigger runs without the tool's key()).
inline std::string RefuseBroken(const char* a_table, const char* a_column) {
    return std::string("CREATE TRIGGER Refuse") + a_table + " BEFORE INSERT ON " + a_table +
           " WHEN NEW." + a_column + " = " + std::to_string(Key("Broken").Hash()) +
           " BEGIN SELECT RAISE(ABORT, 'refused'); END;\n";
}

// A list model of resource links, one entry per category, appended in order.
inline kel::resource::ResourceLinksListModelPtr Model(
    std::initializer_list<const char*> a_categories) {
    auto model = kel::basic::KObject::Make<kel::resource::ResourceLinksListModel>();
    for (const char* category : a_categories) {
        (void)model->Append(kel::basic::KObject::Make<kel::resource::ResourceLinks>(Key(category)));
    }
    return model;
}

// The table id of the model's entry at the position.
inline kel::mvc::TableIdPtr TableIdAt(const kel::resource::ResourceLinksListModelPtr& a_model,
                                      std::size_t a_index) {
    return a_model->Entrys().at(a_index)->ModelId();
}

// Equipment by slot, in the order given.
inline AbstractUnitConfiguration::EquipmentIds Slots(
    std::initializer_list<std::pair<const char*, const char*>> a_slots) {
    AbstractUnitConfiguration::EquipmentIds slots;
    for (const auto& [slot, equipment] : a_slots) {
        slots.Set(MakeSlotId(Key(slot)), Key(equipment));
    }
    return slots;
}

// The full paths of the slots, in order.
inline std::vector<std::string> SlotPaths(const AbstractUnitConfiguration::EquipmentIds& a_slots) {
    std::vector<std::string> paths;
    for (const auto& [slot, equipment] : a_slots) {
        paths.push_back(slot->Id().FullPath());
    }
    return paths;
}

// The hashes of the keys, in order.
template <class Keys>
std::vector<std::uint32_t> Hashes(const Keys& a_keys) {
    std::vector<std::uint32_t> hashes;
    for (const Key& key : a_keys) {
        hashes.push_back(key.Hash());
    }
    return hashes;
}

class ConfigurationTest : public ::testing::Test {
protected:
    // Builds the database from the schema and the rows; the log starts empty.
    void Build(const std::string& a_rows = "") {
        datatest::BuildImage(m_path, std::string(kSchema) + a_rows);
        testsupport::ClearEngineLog();
    }
    // A new database object on the file, as after a restart.
    void Reopen() { m_db = std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path); }

    // The player's store, which shares the child tables with the default designs.
    std::shared_ptr<UnitConfigurationDB> Units() {
        return std::make_shared<UnitConfigurationDB>(
            m_db, m_units, m_equipment, m_abilities, Key("UnitConfiguration"),
            std::vector<Key>{Key("DefaultUnitConfiguration")});
    }
    std::shared_ptr<UnitConfigurationDB> Defaults() {
        return std::make_shared<UnitConfigurationDB>(m_db, m_units, m_equipment, m_abilities,
                                                     Key("DefaultUnitConfiguration"),
                                                     std::vector<Key>{Key("UnitConfiguration")});
    }
    std::shared_ptr<DeckConfigurationDB> Decks(std::shared_ptr<UnitConfigurationDB> a_units) {
        return std::make_shared<DeckConfigurationDB>(m_db, std::move(a_units),
                                                     Key("DeckConfiguration"));
    }

    std::int64_t Count(const std::string& a_query) const {
        return datatest::QueryInt(m_path, a_query);
    }
    static std::string Hash(const char* a_key) { return std::to_string(Key(a_key).Hash()); }

    std::string m_path = datatest::DataPath("UserConfiguration.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db =
        std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
    kel::resource::ResourceLinksListModelPtr m_units = Model({"Council.Gladius", "Vuzu.Armatus"});
    kel::resource::ResourceLinksListModelPtr m_equipment =
        Model({"Weapon.Laser", "Weapon.Cannon", "Armor.Plate"});
    kel::resource::ResourceLinksListModelPtr m_abilities =
        Model({"Ability.Heal", "Ability.Shield"});
};

}  // namespace configurationtest
