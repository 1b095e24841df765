// Reading the stored equipment configurations of the content database: the configurations in
// row order with their parts by slot, their names translated from the equipment key, a slot
// named twice, and a database that cannot be read.

#include "battlefield/game/crafting/EquipmentConfigurationDB.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/structure/Key.h"
#include "data/ContentFixture.h"
#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/translation/TranslationFixture.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::crafting::EquipmentConfigurationDB;
using kel::game::crafting::EquipmentConfigurationPtr;
using kel::structure::Key;

// EquipmentPart has no unique constraint on configuration and slot, which is what lets a test
// store one slot twice. The key function is not built into SQLite, so the code that builds the
// image has to supply it.
constexpr const char* kSchema = R"sql(
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentConfiguration ( EquipmentConfigurationId INTEGER PRIMARY KEY,
  EquipmentConfigurationName TEXT, EquipmentKey INTEGER REFERENCES EquipmentKey(Hash) );
CREATE TABLE EquipmentPart ( EquipmentConfigurationId INTEGER,
  PartKey INTEGER REFERENCES PartKey(Hash), SlotKey INTEGER REFERENCES SlotKey(Hash) );
INSERT INTO EquipmentKey VALUES (key('Weapon.Laser'), 'Weapon.Laser'),
  (key('Armor.Plate'), 'Armor.Plate'), (key('Weapon.Cannon'), 'Weapon.Cannon');
INSERT INTO PartKey VALUES (key('Part.Lens'), 'Part.Lens'), (key('Part.Coil'), 'Part.Coil'),
  (key('Part.Grip'), 'Part.Grip');
INSERT INTO SlotKey VALUES (key('Slot.Front'), 'Slot.Front'), (key('Slot.Back'), 'Slot.Back');
)sql";

// The parts of a configuration as "slot=part" texts, in order.
std::vector<std::string> Parts(const EquipmentConfigurationPtr& a_configuration) {
    std::vector<std::string> parts;
    for (const auto& [slot, part] : a_configuration->Parts()) {
        parts.push_back(slot.FullPath() + "=" + part.FullPath());
    }
    return parts;
}

// Each test gets its own translations and builds its own content database, since the names of the
// configurations come from the first and their rows from the second.
class EquipmentConfigurationDBTest : public testsupport::EngineTest {
protected:
    // Runs before a test opens its store, so the translations are in place when the names are
    // looked up.
    EquipmentConfigurationDBTest() {
        const std::string translations = datatest::DataPath("translations-source.db");
        // Weapon.Cannon has a text in the "Unit" namespace only, so a lookup that ignored the
        // namespace would wrongly return "Not equipment".
        datatest::BuildTranslations(translations,
                                    {{"English", "Equipment", "Weapon.Laser", "Laser Rifle"},
                                     {"English", "Equipment", "Armor.Plate", "Plate Armour"},
                                     {"English", "Unit", "Weapon.Cannon", "Not equipment"}});
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        // The folder has to exist before the copy, as copy_file creates no directories. Without an
        // overwrite option it also fails when the target is already there, so each test needs a
        // fresh resources folder.
        std::filesystem::create_directories(image.parent_path());
        std::filesystem::copy_file(translations, image);
    }

    // Builds the schema with the given rows and opens a store on it. The log is cleared in
    // between, so that messages a test finds come from the reading and not from the building.
    std::unique_ptr<EquipmentConfigurationDB> Read(const std::string& a_rows) {
        datatest::BuildImage(m_path, std::string(kSchema) + a_rows);
        testsupport::ClearEngineLog();
        return std::make_unique<EquipmentConfigurationDB>(
            std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path));
    }

    std::string m_path = datatest::DataPath("UnitsParts.db");
};

}  // namespace

TEST_F(EquipmentConfigurationDBTest, ReadsEveryConfigurationWithItsPartsAndTranslatedName) {
    const auto store = Read(R"sql(
INSERT INTO EquipmentConfiguration VALUES (1, 'stored laser', key('Weapon.Laser')),
  (2, 'stored plate', key('Armor.Plate')), (3, 'stored cannon', key('Weapon.Cannon'));
INSERT INTO EquipmentPart VALUES (1, key('Part.Lens'), key('Slot.Front')),
  (3, key('Part.Grip'), key('Slot.Back')), (1, key('Part.Coil'), key('Slot.Back'));
)sql");
    const auto& defaults = store->DefaultEquipmentConfigurations();
    // Stops the test on a wrong count, because the checks below index the list directly.
    ASSERT_EQ(defaults.size(), 3u);
    EXPECT_EQ(defaults[0]->EquipmentKey(), Key("Weapon.Laser"));
    // The id is made from the row's number as its hash and the namespace "Auto"; the equipment key
    // plays no part in it.
    EXPECT_EQ(defaults[0]->ConfigId().Hash(), 1u);
    EXPECT_EQ(defaults[0]->ConfigId().Namespace(), Key("Auto"));
    // The name comes from the translation of the equipment key; the stored text 'stored laser' is
    // not used.
    EXPECT_EQ(defaults[0]->Name(), "Laser Rifle");
    // A part row of configuration 3 lies between the two of configuration 1, so parts are matched
    // by id while keeping their written order.
    EXPECT_EQ(Parts(defaults[0]),
              (std::vector<std::string>{"Slot.Front=Part.Lens", "Slot.Back=Part.Coil"}));
    EXPECT_EQ(defaults[1]->Name(), "Plate Armour");
    // A configuration without part rows is still listed, with an empty part map.
    EXPECT_TRUE(defaults[1]->Parts().Empty());
    // Without a text in the "Equipment" namespace the key's path is its name.
    EXPECT_EQ(defaults[2]->Name(), "Weapon.Cannon");
    EXPECT_EQ(Parts(defaults[2]), (std::vector<std::string>{"Slot.Back=Part.Grip"}));
    // With nothing but stored configurations present, both lists hold the same entries in the same
    // order.
    EXPECT_EQ(store->EquipmentConfigurations(), defaults);
}

// Both part rows name Slot.Front. The first, Part.Lens, stays, the second is dropped with a
// message, and the configuration itself is still read.
TEST_F(EquipmentConfigurationDBTest, ASlotNamedTwiceKeepsItsFirstPartWithAnError) {
    const auto store = Read(R"sql(
INSERT INTO EquipmentConfiguration VALUES (1, 'laser', key('Weapon.Laser'));
INSERT INTO EquipmentPart VALUES (1, key('Part.Lens'), key('Slot.Front')),
  (1, key('Part.Coil'), key('Slot.Front'));
)sql");
    ASSERT_EQ(store->DefaultEquipmentConfigurations().size(), 1u);
    EXPECT_EQ(Parts(store->DefaultEquipmentConfigurations()[0]),
              (std::vector<std::string>{"Slot.Front=Part.Lens"}));
    EXPECT_TRUE(testsupport::EngineLogContains("names slot Slot.Front again"));
}

TEST_F(EquipmentConfigurationDBTest, ADatabaseWithoutTheTablesIsLoggedAndHoldsNothing) {
    datatest::BuildImage(m_path, "CREATE TABLE Other ( Hash INTEGER PRIMARY KEY, Name TEXT );");
    testsupport::ClearEngineLog();
    // Opened directly and not through Read, which would have created the tables this test needs to
    // be absent. Construction must finish without throwing and leave both lists empty.
    const EquipmentConfigurationDB store(std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path));
    EXPECT_TRUE(store.DefaultEquipmentConfigurations().empty());
    EXPECT_TRUE(store.EquipmentConfigurations().empty());
    EXPECT_TRUE(testsupport::EngineLogContains("cannot read the equipment configurations"));
}
