// The ability readers over a content database built by the content tool: modules with their
// parameters, stats (with the truth-value and key-array BLOBs), card sprites, templates and
// filters; the ability configurations of equipment configurations and their ability entries;
// a failed read, a stat group of no module and a module missing from the module model.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/EquipmentConfigurationDB.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/serialization/ObjectSerialization.h"
#include "core/structure/Key.h"
#include "data/ContentFixture.h"
#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/translation/TranslationFixture.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/db/AbilityConfigurationDB.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksDBController.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksListModel.h"
#include "mechanics/abilities/db/AbilityResourceLinksListModel.h"
#include "mechanics/abilities/db/TargetFilterResourceLinksDBController.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::basic::PropertyCollection;
using kel::game::capability::Keys;
using kel::game::capability::db::AbilityConfigurationDB;
using kel::game::capability::db::AbilityModuleResourceLinksDBController;
using kel::game::capability::db::AbilityModuleResourceLinksListModel;
using kel::game::capability::db::AbilityResourceLinksListModel;
using kel::game::capability::db::TargetFilterResourceLinksDBController;
using kel::resource::PropertyResource;
using kel::resource::ResourceLinks;
using kel::serialization::KeyArray;
using kel::structure::Key;

// Tables named after a key pair a hash with its text, and the other tables refer to keys by hash
// alone. The first filter has the explicit id 101. The other two leave the id out, and SQLite
// gives an INTEGER PRIMARY KEY the largest id plus one, so they become 102 (unit type) and 103
// (friend). The tests and kFilterStats depend on these numbers.
constexpr const char* kSchema = R"sql(
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModuleKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModuleTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetFilterTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModule ( AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
  TargetTypeKey INTEGER REFERENCES TargetTypeKey(Hash),
  AbilityModuleTypeKey INTEGER REFERENCES AbilityModuleTypeKey(Hash) );
CREATE TABLE AbilityModuleStats ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE TargetFilter ( TargetFilterId INTEGER PRIMARY KEY,
  AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
  TargetFilterTypeKey INTEGER REFERENCES TargetFilterTypeKey(Hash) );
CREATE TABLE EquipmentAbilityCombination ( EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
  AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash) );
CREATE TABLE PartAbilityCombination ( PartKey INTEGER REFERENCES PartKey(Hash),
  AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash) );
CREATE TABLE EquipmentConfiguration ( EquipmentConfigurationId INTEGER PRIMARY KEY,
  EquipmentConfigurationName TEXT, EquipmentKey INTEGER REFERENCES EquipmentKey(Hash) );
CREATE TABLE EquipmentPart ( EquipmentConfigurationId INTEGER,
  PartKey INTEGER REFERENCES PartKey(Hash), SlotKey INTEGER REFERENCES SlotKey(Hash) );

INSERT INTO StatKey VALUES (key('Ability.Main'), 'Ability.Main'), (key('Action'), 'Action'),
  (key('RadCost'), 'RadCost'), (key('Damage'), 'Damage'), (key('Sprite'), 'Sprite'),
  (key('Prefab'), 'Prefab'), (key('Damage.Modify'), 'Damage.Modify'),
  (key('Range.Modify'), 'Range.Modify'), (key('Action.Modify'), 'Action.Modify'),
  (key('UnitType'), 'UnitType');
INSERT INTO EquipmentKey VALUES (key('Weapon.Laser'), 'Weapon.Laser'),
  (key('Weapon.Cannon'), 'Weapon.Cannon'), (key('Armor.Plate'), 'Armor.Plate');
INSERT INTO PartKey VALUES (key('Part.Lens'), 'Part.Lens'), (key('Part.Coil'), 'Part.Coil'),
  (key('Part.Grip'), 'Part.Grip');
INSERT INTO SlotKey VALUES (key('Slot.Front'), 'Slot.Front'), (key('Slot.Back'), 'Slot.Back');
INSERT INTO AbilityModuleTypeKey VALUES
  (key('FireProjectileAbilityModule'), 'FireProjectileAbilityModule'),
  (key('StatModifyingAbilityModule'), 'StatModifyingAbilityModule'),
  (key('ActorInstantDestroyAbilityModule'), 'ActorInstantDestroyAbilityModule'),
  (key('RepairAbilityModule'), 'RepairAbilityModule');
INSERT INTO TargetTypeKey VALUES
  (key('OneActorTargetAbilityBehavior'), 'OneActorTargetAbilityBehavior'),
  (key('NodeTargetAbilityBehavior'), 'NodeTargetAbilityBehavior'),
  (key('LaneTargetAbilityBehavior'), 'LaneTargetAbilityBehavior');
INSERT INTO TargetFilterTypeKey VALUES
  (key('FriendActorTargetFilter'), 'FriendActorTargetFilter'),
  (key('EnemyActorTargetFilter'), 'EnemyActorTargetFilter'),
  (key('UnitTypeActorTargetFilter'), 'UnitTypeActorTargetFilter');
-- "Ability.Ghost" is a module key without a module row.
INSERT INTO AbilityModuleKey VALUES (key('Ability.Shot'), 'Ability.Shot'),
  (key('Ability.Boost'), 'Ability.Boost'), (key('Ability.Buff'), 'Ability.Buff'),
  (key('Ability.Nuke'), 'Ability.Nuke'), (key('Ability.Bare'), 'Ability.Bare'),
  (key('Ability.Ghost'), 'Ability.Ghost');
INSERT INTO AbilityModule VALUES
  (key('Ability.Shot'), key('OneActorTargetAbilityBehavior'), key('FireProjectileAbilityModule')),
  (key('Ability.Boost'), key('OneActorTargetAbilityBehavior'), key('StatModifyingAbilityModule')),
  (key('Ability.Buff'), key('NodeTargetAbilityBehavior'), key('StatModifyingAbilityModule')),
  (key('Ability.Nuke'), key('LaneTargetAbilityBehavior'), key('ActorInstantDestroyAbilityModule')),
  (key('Ability.Bare'), key('OneActorTargetAbilityBehavior'), key('RepairAbilityModule'));
INSERT INTO AbilityModuleStats VALUES
  (key('Ability.Shot'), key('Ability.Main'), truth(1)), (key('Ability.Shot'), key('Action'), 1),
  (key('Ability.Shot'), key('RadCost'), 2), (key('Ability.Shot'), key('Damage'), 3),
  (key('Ability.Shot'), key('Sprite'), 'Card.Shot'), (key('Ability.Shot'), key('Prefab'), 'Prefab.Shot'),
  (key('Ability.Boost'), key('Ability.Main'), truth(1)),
  (key('Ability.Boost'), key('Damage.Modify'), -2), (key('Ability.Boost'), key('Range.Modify'), -1),
  (key('Ability.Buff'), key('Ability.Main'), truth(0)), (key('Ability.Buff'), key('Sprite'), 'Card.Buff'),
  (key('Ability.Buff'), key('Action.Modify'), 1),
  (key('Ability.Nuke'), key('Sprite'), 'Card.Nuke'), (key('Ability.Nuke'), key('Prefab'), 'Prefab.Nuke');
-- Filter ids apart from the configuration ids (both are auto keys in "Auto").
INSERT INTO TargetFilter VALUES (101, key('Ability.Shot'), key('EnemyActorTargetFilter'));
INSERT INTO TargetFilter ( AbilityModuleKey, TargetFilterTypeKey ) VALUES
  (key('Ability.Shot'), key('UnitTypeActorTargetFilter')),
  (key('Ability.Boost'), key('FriendActorTargetFilter'));
INSERT INTO EquipmentAbilityCombination VALUES (key('Weapon.Laser'), key('Ability.Shot')),
  (key('Armor.Plate'), key('Ability.Boost'));
INSERT INTO PartAbilityCombination VALUES (key('Part.Lens'), key('Ability.Buff')),
  (key('Part.Grip'), key('Ability.Shot')), (key('Part.Grip'), key('Ability.Ghost'));
-- 1: laser with lens and coil; 2: cannon (no module); 3: laser with grip; 4: plate.
INSERT INTO EquipmentConfiguration VALUES (1, 'laser', key('Weapon.Laser')),
  (2, 'cannon', key('Weapon.Cannon')), (3, 'gripped laser', key('Weapon.Laser')),
  (4, 'plate', key('Armor.Plate'));
INSERT INTO EquipmentPart VALUES (1, key('Part.Lens'), key('Slot.Front')),
  (1, key('Part.Coil'), key('Slot.Back')), (3, key('Part.Grip'), key('Slot.Back'));
)sql";

// The filter stats; "Ability.Stray" names no module key.
constexpr const char* kFilterStats = R"sql(
CREATE TABLE TargetFilterStats ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
INSERT INTO TargetFilterStats VALUES (102, key('UnitType'), keys('Council.Hero', 'Vuzu.Hero'));
INSERT INTO AbilityModuleStats VALUES (key('Ability.Stray'), key('Action'), 4);
)sql";

// The resources of links as "kind@category" texts, in link order.
std::vector<std::string> Ids(const ResourceLinks& a_links) {
    std::vector<std::string> ids;
    for (const auto& id : a_links.Links()) {
        // Only the texts are compared, so two keys with the same path and different hashes look
        // alike here. Tests that depend on the hash check it separately.
        ids.push_back(id->Id().FullPath() + "@" + id->Category().FullPath());
    }
    return ids;
}

std::shared_ptr<PropertyResource> PropertiesOf(const ResourceLinks& a_links, const Key& a_kind,
                                               const Key& a_category) {
    // The result is null both when no resource has this kind and category and when the one found
    // is not a PropertyResource, so callers assert on it before use.
    return std::dynamic_pointer_cast<PropertyResource>(a_links.FindResource(a_kind, a_category));
}

// A property that is missing or not of type T records a failure with the key's path and yields
// T(), so the test goes on without dereferencing null. An expected empty list or false therefore
// cannot be met by an absent property. ASSERT_NE is no option here, because it needs a function
// returning void.
template <class T>
T ValueOf(const PropertyCollection& a_properties, const Key& a_key) {
    auto typed = kel::basic::TypedProperty<T>(a_properties.Property(a_key));
    EXPECT_NE(typed, nullptr) << a_key.FullPath();
    return typed != nullptr ? typed->Value() : T();
}

std::vector<std::string> Paths(const KeyArray& a_keys) {
    std::vector<std::string> paths;
    for (const Key& key : a_keys) {
        paths.push_back(key.FullPath());
    }
    return paths;
}

// A test calls Build first, then Modules or Configurations: both hand on m_db, which is null until
// Build has opened the image. Each call makes new readers over that one shared database, so a
// model never sees what another has already read.
class AbilityTablesTest : public testsupport::EngineTest {
protected:
    // The equipment configurations are named by translation, so the image of the
    // translations is packaged.
    AbilityTablesTest() {
        // The translations are built in the data folder and then copied to DB/Translations.db
        // under the resources folder. Without an overwrite option copy_file throws if the
        // destination exists, so the resources folder must not hold that file when a fixture is
        // constructed.
        const std::string translations = datatest::DataPath("translations-source.db");
        datatest::BuildTranslations(translations,
                                    {{"English", "Equipment", "Weapon.Laser", "Laser"}});
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        std::filesystem::copy_file(translations, image);
    }
    // The extra SQL runs after the schema, so it can add tables or change rows already inserted.
    // Passing an empty text leaves out the TargetFilterStats table and the "Ability.Stray" row.
    void Build(const std::string& a_more = kFilterStats) {
        datatest::BuildImage(m_path, std::string(kSchema) + a_more);
        m_db = std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
        // Clearing the log last means that the messages a test looks for or counts come from
        // reading the image, not from building it.
        testsupport::ClearEngineLog();
    }
    std::shared_ptr<AbilityModuleResourceLinksListModel> Modules() {
        // Reading takes place while the model is being made: the failed read is already in the log
        // when this function returns.
        return KObject::Make<AbilityModuleResourceLinksListModel>(
            std::make_shared<AbilityModuleResourceLinksDBController>(m_db),
            std::make_shared<TargetFilterResourceLinksDBController>(m_db));
    }
    std::shared_ptr<AbilityConfigurationDB> Configurations() {
        return std::make_shared<AbilityConfigurationDB>(
            m_db, std::make_shared<kel::game::crafting::EquipmentConfigurationDB>(m_db));
    }

    std::string m_path = datatest::DataPath("UnitsParts.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    const kel::resource::Keys::ResourceKeys& m_kind = kel::resource::Keys::Entry();
};

}  // namespace

// "Ability.Shot" has everything an entry can gather here: the main stat, a sprite, a prefab and
// two filters, one of them with stats of its own.
TEST_F(AbilityTablesTest, AModuleEntryHoldsParametersStatsSpriteTemplateAndFilters) {
    Build();
    const auto modules = Modules();
    // Six module keys exist, but "Ability.Ghost" has no AbilityModule row and so gets no entry.
    ASSERT_EQ(modules->Values().size(), 5u);
    const auto shot = modules->FindModule(Key("Ability.Shot"));
    ASSERT_NE(shot, nullptr);
    // The order is part of the expectation: the module's own parameters and stats, its card sprite
    // and template, the parameters of its filters, then the filter stats. The enemy filter has no
    // stat rows and adds no stat resource, while a module without rows still gets an empty one.
    EXPECT_EQ(
        Ids(*shot),
        (std::vector<std::string>{
            "Parameter@Ability.Shot", "Stat@Ability.Shot", "Sprite.AbilityCardSprite@Card.Shot",
            "Prefab.AbilityModulePrefab@Prefab.Shot", "Parameter@Auto.EnemyActorTargetFilter",
            "Parameter@Auto.UnitTypeActorTargetFilter", "Stat@Auto.TargetFilter"}));

    const auto parameters = PropertiesOf(*shot, m_kind.Parameter, Key("Ability.Shot"));
    ASSERT_NE(parameters, nullptr);
    const auto& types = Keys::Types();
    EXPECT_EQ(ValueOf<Key>(parameters->Properties(), types.AbilityModuleType),
              kel::game::capability::modules::FireProjectileAbilityModule::k_type());
    EXPECT_EQ(ValueOf<Key>(parameters->Properties(), types.TargetType),
              Keys::TargetType().TargetTypes[0]);
    // The filter ids: explicit-hash keys in "Auto", named by the filter type, in row order.
    const KeyArray filters = ValueOf<KeyArray>(parameters->Properties(), types.TargetFilter);
    // The size is asserted first because the checks below index the array.
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(Paths(filters), (std::vector<std::string>{"Auto.EnemyActorTargetFilter",
                                                        "Auto.UnitTypeActorTargetFilter"}));
    // 101 is the id written in the schema, and 102 is the one SQLite assigned to the next row. The
    // key's hash is the filter's row id and is not derived from its text.
    EXPECT_EQ(filters[0].Hash(), 101u);
    EXPECT_EQ(filters[1].Hash(), 102u);
    // A key made from the text alone gets the hash of that text, so it differs from the key with
    // hash 102 although both have the same path. Filter resources must be looked up with the keys
    // taken from the parameters.
    EXPECT_FALSE(filters[1] == Key("Auto.UnitTypeActorTargetFilter"));

    // Stats of every stored kind: truth BLOB, integers, texts as keys.
    const auto stats = PropertiesOf(*shot, m_kind.Stat, Key("Ability.Shot"));
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(ValueOf<bool>(stats->Properties(), Key("Ability.Main")));
    EXPECT_EQ(ValueOf<int>(stats->Properties(), Key("Damage")), 3);
    EXPECT_EQ(ValueOf<Key>(stats->Properties(), Key("Sprite")), Key("Card.Shot"));

    // The unit-type filter: its parameters and its key-array BLOB stat, same filter id.
    const auto unitType = PropertiesOf(*shot, m_kind.Parameter, filters[1]);
    ASSERT_NE(unitType, nullptr);
    EXPECT_EQ(ValueOf<Key>(unitType->Properties(), types.TargetFilterType),
              Keys::TargetFilterType().TargetFilterTypes[2]);
    // The filter's parameters also name the module it belongs to, under the key of the
    // AbilityModuleKey column.
    EXPECT_EQ(ValueOf<Key>(unitType->Properties(), Keys::Tables().AbilityModuleKey),
              Key("Ability.Shot"));
    const auto unitTypeStats = PropertiesOf(*shot, m_kind.Stat, filters[1]);
    ASSERT_NE(unitTypeStats, nullptr);
    EXPECT_EQ(Paths(ValueOf<KeyArray>(unitTypeStats->Properties(), Key("UnitType"))),
              (std::vector<std::string>{"Council.Hero", "Vuzu.Hero"}));
}

// A card sprite needs both the "Ability.Main" and the "Sprite" stat, whereas a template needs just
// "Prefab". The modules here each lack a different part of what "Ability.Shot" has.
TEST_F(AbilityTablesTest, CardSpritesNeedTheMainStatTemplatesOnlyAPrefab) {
    Build();
    const auto modules = Modules();
    // ids is the module's whole link list, and filters is the key array stored under TargetFilter
    // in its parameters.
    struct Case {
        const char* module;
        std::vector<std::string> ids;
        std::vector<std::string> filters;
    };
    // "Ability.Boost" covers the other half of the sprite rule: it has the main stat but no
    // "Sprite" row, so no card sprite appears. Its filter is row 103 and has no stats.
    const Case cases[] = {
        // "Ability.Main" stored as false still marks the card sprite: only presence counts.
        {"Ability.Buff",
         {"Parameter@Ability.Buff", "Stat@Ability.Buff", "Sprite.AbilityCardSprite@Card.Buff"},
         {}},
        // A sprite without "Ability.Main" gives no card sprite; the template stands alone.
        {"Ability.Nuke",
         {"Parameter@Ability.Nuke", "Stat@Ability.Nuke", "Prefab.AbilityModulePrefab@Prefab.Nuke"},
         {}},
        // Without stat rows: an empty stat resource.
        {"Ability.Bare", {"Parameter@Ability.Bare", "Stat@Ability.Bare"}, {}},
        {"Ability.Boost",
         {"Parameter@Ability.Boost", "Stat@Ability.Boost",
          "Parameter@Auto.FriendActorTargetFilter"},
         {"Auto.FriendActorTargetFilter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        const auto links = modules->FindModule(Key(c.module));
        ASSERT_NE(links, nullptr);
        EXPECT_EQ(Ids(*links), c.ids);
        const auto parameters = PropertiesOf(*links, m_kind.Parameter, Key(c.module));
        ASSERT_NE(parameters, nullptr);
        // An empty expected list still requires the property to exist, since ValueOf fails on a
        // missing one. Modules without filters therefore carry an empty TargetFilter array.
        EXPECT_EQ(Paths(ValueOf<KeyArray>(parameters->Properties(), Keys::Types().TargetFilter)),
                  c.filters);
    }
    // The loop has shown that the stat resource of "Ability.Bare" is linked; this checks that it
    // holds no properties.
    const auto bare =
        PropertiesOf(*modules->FindModule(Key("Ability.Bare")), m_kind.Stat, Key("Ability.Bare"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Properties().Count(), 0u);
}

// The reader is used here without the list model, which shows what it delivers by itself and when
// it reads.
TEST_F(AbilityTablesTest, AStatGroupOfNoModuleIsSkippedWithAWarning) {
    Build();
    auto reader = std::make_shared<AbilityModuleResourceLinksDBController>(m_db);
    // Creating the reader does not read anything yet; Read has to be called for a kind first.
    EXPECT_FALSE(reader->IsRead(m_kind.Stat));
    ASSERT_TRUE(reader->Read(m_kind.Stat));
    EXPECT_TRUE(reader->IsRead(m_kind.Stat));
    // Reading the stats brings in the keys as well, because a stat group is stored under a hash
    // and needs the key table to find its module.
    EXPECT_TRUE(reader->IsRead(m_kind.Keys));
    const auto stats = reader->Resources(m_kind.Stat);
    ASSERT_TRUE(stats.has_value());
    // The table holds five groups, and the one for "Ability.Stray" is dropped. "Ability.Bare" has
    // no rows and so no resource at this level; its empty stat resource appears only in the list
    // model.
    EXPECT_EQ(stats->size(), 4u);  // Shot, Boost, Buff, Nuke
    for (const auto& resource : *stats) {
        EXPECT_TRUE(resource->ResourceId()->Category().HasValue());
    }
    // The warning gives the hash as a number, since the database has no name for it.
    EXPECT_TRUE(testsupport::EngineLogContains("AbilityModuleStats of IdKey " +
                                               std::to_string(Key("Ability.Stray").Hash()) +
                                               " names no key of AbilityModuleKey"));
    // Other kinds: no read, no resources; "Tag" is an empty list.
    EXPECT_FALSE(reader->Read(m_kind.Tag));
    EXPECT_FALSE(reader->Resources(m_kind.Configuration).has_value());
    // A kind can have a list without being readable: Read refuses "Tag", yet its resources are an
    // empty list, while "Configuration" has no list at all. Callers have to tell these two results
    // apart.
    EXPECT_TRUE(reader->Resources(m_kind.Tag).value().empty());
}

TEST_F(AbilityTablesTest, AFailedReadIsLoggedOnceAndTheModelKeepsWhatWasRead) {
    Build("");  // no "TargetFilterStats"
    const auto modules = Modules();
    // The module reader finds all its tables, so the one failure comes from the filter reader,
    // whose stat table is missing.
    EXPECT_EQ(testsupport::EngineLogCount("Read of ResourceLinksDBController failed."), 1u);
    EXPECT_EQ(modules->Values().size(), 5u);
    const auto shot = modules->FindModule(Key("Ability.Shot"));
    ASSERT_NE(shot, nullptr);
    // Seven resources in the full image, less the stats of filter 102, leave six. The filter
    // parameters read before the failure are kept.
    EXPECT_EQ(Ids(*shot).size(), 6u);  // everything but the unit-type filter's stats
}

// A configuration's modules come from two places: those combined with its equipment key and those
// combined with the key of each of its parts.
TEST_F(AbilityTablesTest, EquipmentConfigurationsGiveAbilityConfigurations) {
    Build();
    const auto configurations = Configurations();
    const auto& all = configurations->AbilityConfigurations();
    // Four configurations are stored. "Weapon.Cannon" has no combination row and its configuration
    // has no parts, which leaves three.
    ASSERT_EQ(all.size(), 3u);  // the cannon's configuration links no module
    // equipmentModules comes from the equipment alone, parts holds the parts that bring modules,
    // and modules is the joined list with the equipment's modules first.
    struct Case {
        std::uint32_t id;
        const char* equipment;
        std::vector<std::string> equipmentModules;
        std::vector<std::string> parts;
        std::vector<std::string> modules;
    };
    // Configuration 1 has a lens and a coil, but only the lens has a combination row, so the coil
    // is not listed. In configuration 3 "Ability.Shot" comes from both the laser and the grip and
    // is kept twice. "Ability.Ghost" is listed as well, because this step does not check that a
    // module row exists.
    const Case cases[] = {
        {1, "Weapon.Laser", {"Ability.Shot"}, {"Part.Lens"}, {"Ability.Shot", "Ability.Buff"}},
        {3,
         "Weapon.Laser",
         {"Ability.Shot"},
         {"Part.Grip"},
         {"Ability.Shot", "Ability.Shot", "Ability.Ghost"}},
        {4, "Armor.Plate", {"Ability.Boost"}, {}, {"Ability.Boost"}},
    };
    // Cases and configurations are matched by position, so the list must be in the order of the
    // configuration ids. The size assertion above keeps the index within the list.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        const auto& configuration = *all[i];
        EXPECT_EQ(configuration.ConfigId().Hash(), c.id);
        EXPECT_EQ(configuration.EquipmentKey(), Key(c.equipment));
        EXPECT_EQ(Paths(configuration.EquipmentAbilities()), c.equipmentModules);
        std::vector<std::string> parts;
        for (const auto& [part, modules] : configuration.PartAbilities()) {
            parts.push_back(part.FullPath());
        }
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(Paths(configuration.AbilityModuleKeys()), c.modules);
    }
    // The key carries the hash 2, the id of the cannon's configuration. It finds nothing because a
    // configuration without modules is not kept.
    EXPECT_EQ(configurations->Find(Key("cannon", 2u, Key("Auto"))), nullptr);
}

// Here the module keys of each configuration are resolved to the entries of the module model, and
// the resources of those entries are linked into the ability's own entry.
TEST_F(AbilityTablesTest, AbilityEntriesGatherTheirModulesResourcesOnce) {
    Build();
    const auto abilities =
        KObject::Make<AbilityResourceLinksListModel>(Configurations(), Modules());
    ASSERT_EQ(abilities->Values().size(), 3u);
    // Only the grip of configuration 3 refers to "Ability.Ghost", hence a single message. The
    // ability itself is still built from its remaining modules.
    EXPECT_EQ(testsupport::EngineLogCount(
                  "Cannot find module Ability.Ghost for AbilityResourceLinksListModel"),
              1u);

    // entry is the position in Values, modules the list stored in the ability's parameters, and
    // resources the total number of links.
    struct Case {
        std::size_t entry;
        std::vector<std::string> modules;
        std::size_t resources;
    };
    // Entry 1 starts from three module keys and keeps two once the missing one is dropped. Entry 2
    // has the three resources of "Ability.Boost" (parameters, stats and the filter's parameters)
    // and the ability's own two, which makes 5.
    const Case cases[] = {
        // Shot's seven resources, Buff's three, the ability's own two.
        {0, {"Ability.Shot", "Ability.Buff"}, 12},
        // Shot twice in the list, its resources once; the missing module left out.
        {1, {"Ability.Shot", "Ability.Shot"}, 9},
        {2, {"Ability.Boost"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto& links = abilities->Values()[c.entry];
        // The entry's category is the configuration's key, so this finds the ability's own
        // parameters among those of its modules and their filters.
        const auto own = PropertiesOf(*links, m_kind.Parameter, links->Category());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(Paths(ValueOf<KeyArray>(own->Properties(), Keys::Types().AbilityModule)),
                  c.modules);
        const auto stats = PropertiesOf(*links, m_kind.Stat, links->Category());
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->Properties().Count(), 0u);
        EXPECT_EQ(links->Links().size(), c.resources);
        // The ability's own resources are linked after those of its modules, with the stats last.
        // This order decides which resource gives way when two ids are equal.
        EXPECT_EQ(Ids(*links).back(), "Stat@" + links->Category().FullPath());
    }
    EXPECT_EQ(abilities->FindAbility(abilities->Values()[2]->Category()), abilities->Values()[2]);
}

// Filters and configurations both have keys in "Auto" whose hash is the row id, so equal numbers
// give equal resource ids. The usual schema keeps them apart by starting the filters at 101.
TEST_F(AbilityTablesTest, AFilterIdEqualToTheConfigurationIdIsReportedAndTheEntryLacksItsOwnIds) {
    // Filters 1 and 2 of the first module of configuration 1: their ids equal the ability's.
    Build(std::string("UPDATE TargetFilter SET TargetFilterId = TargetFilterId - 100;") +
          kFilterStats);
    // The update turns the filter ids 101, 102 and 103 into 1, 2 and 3. Filter 1 belongs to
    // "Ability.Shot", which configuration 1 uses, so both claim the Parameter resource with hash
    // 1. Filter 3 belongs to "Ability.Boost", which configuration 3 does not use, so no clash
    // arises there.
    const auto abilities =
        KObject::Make<AbilityResourceLinksListModel>(Configurations(), Modules());
    // A clash does not remove the entry: all three abilities are still listed.
    ASSERT_EQ(abilities->Values().size(), 3u);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "AbilityResourceLinksListModel cannot link the Parameter of ability "));
    // The filter keeps its place; the other abilities are whole.
    const auto& first = abilities->Values()[0];
    // Looking up the ability's own category now returns the filter's parameters, recognisable by
    // the TargetFilterType property. The filter was linked first and holds the id.
    EXPECT_EQ(PropertiesOf(*first, m_kind.Parameter, first->Category())
                  ->Properties()
                  .HasProperty(Keys::Types().TargetFilterType),
              true);
    const auto& plate = abilities->Values()[2];
    // Configuration 4 has no filter with the id 4, so the same lookup returns the ability's own
    // parameters with their module list.
    EXPECT_TRUE(PropertiesOf(*plate, m_kind.Parameter, plate->Category())
                    ->Properties()
                    .HasProperty(Keys::Types().AbilityModule));
}
