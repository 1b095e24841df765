// The two ability module readers of the game over one fixture of the ability tables: the
// resource-links reader (module parameters, filter stats) and the database controller (parts
// with their modules and filters, module configurations, and the write and delete of modules,
// whose results a new read of the database must show).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/db/AbilityDBController.h"
#include "content/db/AbilityModuleConfiguration.h"
#include "content/db/AbilityResourceLinksDBController.h"
#include "content/db/ReaderTestSupport.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatKey.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/ContentFixture.h"
#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "support/TestEnvironment.h"

namespace {

using contenttest::Describe;
using contenttest::Paths;
using contenttest::PropertyIds;
using kel::basic::KObject;
using kel::basic::PropertyCollection;
using kel::db::sqlite::SqliteDatabase;
using kel::resource::PropertyResourcePtr;
using kel::structure::Key;
using vandrel::db::AbilityDBController;

// Three parts: the scope carries "Fire" (filters 1 and 2) and "Armor" (filter 3, a unit-type
// filter that names "Council.Gladius"); the barrel and the ammunition share "Shared" (the
// barrel's link stored twice). "Idle" is linked to no part.
constexpr const char* kAbilities = R"sql(
CREATE TABLE UnitTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TagKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Tag ( IdKey INTEGER, TagKey INTEGER REFERENCES TagKey(Hash) );
CREATE TABLE StatKeyNamespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT,
  NamespaceKey INTEGER REFERENCES StatKeyNamespace(Hash) );
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE AbilityModuleKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModuleTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetFilterTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModule ( AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
  AbilityModuleTypeKey INTEGER REFERENCES AbilityModuleTypeKey(Hash),
  TargetTypeKey INTEGER REFERENCES TargetTypeKey(Hash) );
CREATE TABLE AbilityModuleStats ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE TargetFilter ( TargetFilterId INTEGER PRIMARY KEY,
  AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
  TargetFilterTypeKey INTEGER REFERENCES TargetFilterTypeKey(Hash) );
CREATE TABLE TargetFilterStats ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE PartAbilityCombination ( PartKey INTEGER REFERENCES PartKey(Hash),
  AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash) );

INSERT INTO UnitTypeKey VALUES (key('Council.Gladius'), 'Council.Gladius');
INSERT INTO PartKey VALUES (key('Scope'), 'Scope'), (key('Barrel'), 'Barrel'),
  (key('Ammunition'), 'Ammunition');
INSERT INTO StatKeyNamespace VALUES (key('Stat'), 'Stat');
INSERT INTO StatKey SELECT key(Name), Name, key('Stat') FROM ( SELECT 'Damage' AS Name
  UNION SELECT 'Range' UNION SELECT 'Armor.Modify' UNION SELECT 'Ability.Main'
  UNION SELECT 'Sprite' UNION SELECT 'Weight' UNION SELECT 'Council.Gladius'
  UNION SELECT 'Damage.Level1' );
INSERT INTO AbilityModuleTypeKey VALUES
  (key('FireProjectileAbilityModule'), 'FireProjectileAbilityModule'),
  (key('StatModifyingAbilityModule'), 'StatModifyingAbilityModule'),
  (key('RepairAbilityModule'), 'RepairAbilityModule');
INSERT INTO TargetTypeKey VALUES
  (key('NodeTargetAbilityBehavior'), 'NodeTargetAbilityBehavior'),
  (key('OneActorTargetAbilityBehavior'), 'OneActorTargetAbilityBehavior'),
  (key('SelfTargetAbilityBehavior'), 'SelfTargetAbilityBehavior');
INSERT INTO TargetFilterTypeKey VALUES
  (key('EnemyActorTargetFilter'), 'EnemyActorTargetFilter'),
  (key('FriendActorTargetFilter'), 'FriendActorTargetFilter'),
  (key('UnitTypeActorTargetFilter'), 'UnitTypeActorTargetFilter');
INSERT INTO AbilityModuleKey VALUES (key('Fire'), 'Fire'), (key('Armor'), 'Armor'),
  (key('Shared'), 'Shared'), (key('Idle'), 'Idle');
INSERT INTO AbilityModule VALUES
  (key('Fire'), key('FireProjectileAbilityModule'), key('NodeTargetAbilityBehavior')),
  (key('Armor'), key('StatModifyingAbilityModule'), key('OneActorTargetAbilityBehavior')),
  (key('Shared'), key('RepairAbilityModule'), key('OneActorTargetAbilityBehavior')),
  (key('Idle'), key('RepairAbilityModule'), key('SelfTargetAbilityBehavior'));
INSERT INTO AbilityModuleStats VALUES (key('Fire'), key('Damage'), 5), (key('Fire'), key('Range'), 3),
  (key('Fire'), key('Ability.Main'), truth(1)), (key('Fire'), key('Sprite'), 'Card.Fire'),
  (key('Armor'), key('Armor.Modify'), 2);
INSERT INTO TargetFilter VALUES (1, key('Fire'), key('EnemyActorTargetFilter')),
  (2, key('Fire'), key('FriendActorTargetFilter')), (3, key('Armor'), key('UnitTypeActorTargetFilter'));
INSERT INTO TargetFilterStats VALUES (1, key('Range'), 2), (2, key('Range'), 4),
  (3, key('Council.Gladius'), 'Council.Gladius'), (3, key('Range'), 1);
INSERT INTO PartAbilityCombination VALUES (key('Scope'), key('Fire')), (key('Scope'), key('Armor')),
  (key('Barrel'), key('Shared')), (key('Ammunition'), key('Shared')), (key('Barrel'), key('Shared'));
INSERT INTO Stat VALUES (key('Scope'), key('Weight'), 3);
)sql";

// The two entry kinds by which the resource-links reader is asked what to read and what to hand
// out.
const Key& Parameter() {
    return kel::resource::Keys::Entry().Parameter;
}
const Key& Stat() {
    return kel::resource::Keys::Entry().Stat;
}

// Each test works on its own freshly built database file, so it may write and delete without
// regard to the others. The helpers look at the file by plain SQL and at the controller's memory
// by text descriptions.
class AbilityDatabaseTest : public ::testing::Test {
protected:
    AbilityDatabaseTest() {
        datatest::BuildImage(m_path, kAbilities);
        // The log checks at the end of some tests must see messages of that test and not of an
        // earlier one.
        testsupport::ClearEngineLog();
    }

    // A new database object over the same file on each call. A second controller made from it
    // therefore shares no memory with the first and shows what was really written.
    [[nodiscard]] std::shared_ptr<SqliteDatabase> Database() const {
        return std::make_shared<SqliteDatabase>(m_path);
    }
    // The default condition "1" is true for each row and counts the whole table. The query goes to
    // the file directly, past the controller under test.
    [[nodiscard]] std::int64_t Count(const std::string& a_table,
                                     const std::string& a_where = "1") const {
        return datatest::QueryInt(m_path, "SELECT COUNT(*) FROM " + a_table + " WHERE " + a_where);
    }
    // The key columns hold hashes, so conditions in SQL need the number as text.
    [[nodiscard]] static std::string Hash(const char* a_key) {
        return std::to_string(Key(a_key).Hash());
    }
    // Every part's list, described with properties, part by part.
    [[nodiscard]] static std::vector<std::string> Everything(
        const AbilityDBController& a_controller) {
        // A snapshot to compare before and after a change. It holds the property values and the
        // order of parts and resources, so a reordered list counts as a difference too.
        std::vector<std::string> lines;
        for (const auto& [part, resources] : a_controller.AbilityModuleResources()) {
            const auto described = Describe(resources, true);
            lines.push_back(part.FullPath() + ":");
            lines.insert(lines.end(), described.begin(), described.end());
        }
        return lines;
    }
    // The module "Blast" with two filters, each with a stat.
    [[nodiscard]] static vandrel::db::DBInsertAbilityModuleConfiguration Blast() {
        // Built anew on each call. "Blast" is not in the fixture, so the first write has to create
        // its rows.
        auto stats = KObject::Make<kel::stats::StatSet>(Key("Blast"));
        (void)stats->AddStat(std::make_shared<kel::stats::StatInt>(Key("Damage.Level1"), 5));
        vandrel::db::DBInsertAbilityModuleConfiguration module(
            Key("Blast"), Key("FireProjectileAbilityModule"), Key("NodeTargetAbilityBehavior"),
            stats);
        // The filters' stat sets have an empty key: a filter gets its number when it is written.
        auto enemy = KObject::Make<kel::stats::StatSet>(Key());
        (void)enemy->AddStat(std::make_shared<kel::stats::StatInt>(Key("Range"), 1));
        // The stat's key and its value are both the unit type, the same shape as the stat of
        // filter 3 in the fixture.
        auto unitType = KObject::Make<kel::stats::StatSet>(Key());
        (void)unitType->AddStat(
            std::make_shared<kel::stats::StatKey>(Key("Council.Gladius"), Key("Council.Gladius")));
        // The order of adding fixes the numbers. The fixture's highest filter is 3, so the enemy
        // filter becomes 4 and the unit-type filter 5.
        module.AddTargetFilter(
            std::make_shared<vandrel::db::TargetFilter>(Key("EnemyActorTargetFilter"), enemy));
        module.AddTargetFilter(std::make_shared<vandrel::db::TargetFilter>(
            Key("UnitTypeActorTargetFilter"), unitType));
        return module;
    }

    // Initialized before the constructor's body runs, which builds the image at this path.
    const std::string m_path = datatest::DataPath("Abilities.db");
};

}  // namespace

TEST_F(AbilityDatabaseTest, AModuleLinkedToPartsNamesItsTypesFiltersAndPartsOnce) {
    vandrel::db::AbilityResourceLinksDBController reader(Database());
    ASSERT_TRUE(reader.Read(Parameter()));
    // "Idle" is missing from the list because no part links to it, although it has a row in
    // AbilityModule.
    const auto parameters = *reader.Resources(Parameter());
    EXPECT_EQ(Describe(parameters),
              (std::vector<std::string>{"Fire.Parameter", "Armor.Parameter", "Shared.Parameter"}));
    const PropertyCollection& fire = parameters[0]->Properties();
    // The ids are compared in order, so the order in which the reader adds the properties is part
    // of what is checked.
    EXPECT_EQ(PropertyIds(fire), (std::vector<std::string>{"AbilityModuleTypeKey", "TargetTypeKey",
                                                           "TargetFilterTypeKey", "PartKey"}));
    EXPECT_EQ(fire.Value<Key>(Key("AbilityModuleTypeKey")), Key("FireProjectileAbilityModule"));
    EXPECT_EQ(fire.Value<Key>(Key("TargetTypeKey")), Key("NodeTargetAbilityBehavior"));
    EXPECT_EQ(Paths(fire.Value<std::vector<Key>>(Key("TargetFilterTypeKey"))),
              (std::vector<std::string>{"EnemyActorTargetFilter", "FriendActorTargetFilter"}));
    // Fire has two filters and one part. The part must not be repeated once per filter.
    EXPECT_EQ(Paths(fire.Value<std::vector<Key>>(Key("PartKey"))),
              std::vector<std::string>{"Scope"});
    const PropertyCollection& shared = parameters[2]->Properties();
    // Three link rows lead to "Shared": barrel, ammunition and barrel again. They shrink to two
    // parts in the order of their first appearance.
    EXPECT_EQ(Paths(shared.Value<std::vector<Key>>(Key("PartKey"))),
              (std::vector<std::string>{"Barrel", "Ammunition"}));
    // "Shared" has no row in TargetFilter, so its list of filter types is empty.
    EXPECT_TRUE(shared.Value<std::vector<Key>>(Key("TargetFilterTypeKey")).empty());
}

TEST_F(AbilityDatabaseTest, FilterStatsAreGatheredPerModuleWhileTheStatsAreRead) {
    vandrel::db::AbilityResourceLinksDBController reader(Database());
    // Reading this kind succeeds but yields nothing by itself; its resources are filled by the
    // read of the stats that follows.
    EXPECT_TRUE(reader.Read(Key("TargetFilterStats")));
    EXPECT_TRUE(reader.Resources(Key("TargetFilterStats"))->empty());
    ASSERT_TRUE(reader.Read(Stat()));
    // Fetched again after the stats were read, since the result asked for above was still empty.
    const auto filterStats = *reader.Resources(Key("TargetFilterStats"));
    // Both of Fire's filters have a "Range", 2 for filter 1 and 4 for filter 2. Gathered under one
    // module they share one key, and the 2 that came first stays.
    EXPECT_EQ(Describe(filterStats, true),
              (std::vector<std::string>{"Fire.TargetFilterStats Range=2",
                                        "Armor.TargetFilterStats Council.Gladius=Council.Gladius "
                                        "Range=1"}));
    // The module's own stats: the truth value "Ability.Main" is no stat of this reader.
    const auto stats = *reader.Resources(Stat());
    // Guards the access to the first element below.
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(Describe({stats[0]}, true),
              std::vector<std::string>{"Fire.Stat Damage=5 Range=3 Sprite=Card.Fire"});
}

TEST_F(AbilityDatabaseTest, APartListsItsModulesAndFiltersAndCarriesTheTypesOfItsFirstModule) {
    // Without a model the parts and their resources can still be read; the model matters for the
    // cells of the module configurations.
    AbilityDBController controller(Database(), nullptr);
    // True without a call to Read: the constructor has already read the database. Changes to the
    // tables that a controller should see must therefore be made before it is constructed.
    EXPECT_TRUE(controller.IsRead(Key()));
    EXPECT_EQ(controller.Categories().size(), 3u);
    const auto scope = *controller.Resources(Key("Scope"));
    // Three fixed resources lead the list, then each module is followed at once by its own
    // filters. A filter is named by its type and its number, since a type alone could occur more
    // than once in a part.
    EXPECT_EQ(
        Describe(scope),
        (std::vector<std::string>{"Scope.Property", "Scope.Parameter", "Scope.Stat", "Scope.Fire",
                                  "Scope.EnemyActorTargetFilter1", "Scope.FriendActorTargetFilter2",
                                  "Scope.Armor", "Scope.UnitTypeActorTargetFilter3"}));
    const PropertyCollection& parameter = scope[1]->Properties();
    EXPECT_EQ(
        PropertyIds(parameter),
        (std::vector<std::string>{"AbilityModuleTypeKey", "TargetTypeKey", "AbilityBehaviorModules",
                                  "TargetFilter", "Slot.Resource"}));
    // Scope has two modules but room for one module type. It is Fire's, the first linked; Armor's
    // own type stands in the resource "Scope.Armor".
    EXPECT_EQ(parameter.Value<Key>(Key("AbilityModuleTypeKey")),
              Key("FireProjectileAbilityModule"));
    EXPECT_EQ(Paths(parameter.Value<std::vector<Key>>(Key("AbilityBehaviorModules"))),
              (std::vector<std::string>{"Fire", "Armor"}));
    const auto filterIds = parameter.Value<std::vector<Key>>(Key("TargetFilter"));
    // Index 2 is used below, so a shorter list has to end the test here.
    ASSERT_EQ(filterIds.size(), 3u);
    EXPECT_EQ(filterIds[2].FullPath(), "UnitTypeActorTargetFilter3");
    // The hash of a filter's key is its row number in TargetFilter and not a hash of the text.
    // That is how a resource leads back to its row.
    EXPECT_EQ(filterIds[2].Hash(), 3u);
    // The part's stat comes from the table Stat. A module's resource puts its two types before its
    // stats and leaves out the truth value "Ability.Main". Filter 3 has an extra property,
    // FilteredUnitTypes, with the unit type that its stat names.
    EXPECT_EQ(Describe({scope[2], scope[3], scope[7]}, true),
              (std::vector<std::string>{
                  "Scope.Stat Weight=3",
                  "Scope.Fire TargetTypeKey=NodeTargetAbilityBehavior "
                  "AbilityModuleTypeKey=FireProjectileAbilityModule Damage=5 Range=3 "
                  "Sprite=Card.Fire",
                  "Scope.UnitTypeActorTargetFilter3 TargetFilterTypeKey=UnitTypeActorTargetFilter "
                  "Council.Gladius=Council.Gladius Range=1 FilteredUnitTypes=[Council.Gladius]"}));
    // The barrel's link stored twice lists its module once; a part unknown gives none.
    EXPECT_EQ(Describe(*controller.Resources(Key("Barrel"))),
              (std::vector<std::string>{"Barrel.Property", "Barrel.Parameter", "Barrel.Stat",
                                        "Barrel.Shared"}));
    // An unknown part gives an empty optional, not an empty list, so a caller has to check before
    // dereferencing.
    EXPECT_FALSE(controller.Resources(Key("Nowhere")).has_value());

    // A second read does nothing.
    const auto before = Everything(controller);
    EXPECT_TRUE(controller.Read(Key()));
    EXPECT_EQ(Everything(controller), before);
}

TEST_F(AbilityDatabaseTest, WithoutLinksEveryPartHoldsOnlyItsPropertyResource) {
    // Run before the controller is made, which reads in its constructor. PartKey keeps its rows,
    // so the parts themselves are still found.
    datatest::RunSql(m_path, "DELETE FROM PartAbilityCombination;");
    AbilityDBController controller(Database(), nullptr);
    for (const Key& part : controller.Categories()) {
        // Even Scope loses its Stat resource, although its row in the table Stat is still there:
        // without a linked module the controller lists no more than the property resource.
        EXPECT_EQ(Describe(*controller.Resources(part)),
                  std::vector<std::string>{part.FullPath() + ".Property"});
    }
    // With no links there is nothing to make configurations from, and the list stays empty.
    controller.CreatAbilityModules();
    EXPECT_TRUE(controller.AbilityModules().empty());
}

TEST_F(AbilityDatabaseTest, AModuleConfigurationTakesTheCellOfItsPartsEntryInTheAbilityModel) {
    auto model = KObject::Make<kel::resource::ResourceLinksListModel>();
    (void)model->Append(KObject::Make<kel::resource::ResourceLinks>(Key("Barrel")));
    // Barrel was appended first, so Scope's cell is not the first one. A controller that took any
    // cell at hand would fail the comparison below.
    const auto scopeCell = model->Append(KObject::Make<kel::resource::ResourceLinks>(Key("Scope")));
    AbilityDBController controller(Database(), model);
    // Reading the database does not make the configurations; they appear with the call to
    // CreatAbilityModules.
    EXPECT_TRUE(controller.AbilityModules().empty());
    controller.CreatAbilityModules();
    const auto modules = controller.AbilityModules();
    // Fire, Armor and Shared. "Idle" gets no configuration, having no part.
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_EQ(modules[0]->Id(), Key("Fire"));
    ASSERT_NE(modules[0]->TableId(), nullptr);
    EXPECT_TRUE(modules[0]->TableId()->Equals(scopeCell.get()));
    EXPECT_EQ(modules[0]->Stats()->Stats().size(), 3u);  // the truth value is not a stat here
    // "Shared" was last added to the ammunition, which has no entry.
    EXPECT_EQ(modules[2]->Id(), Key("Shared"));
    // One module has one cell, and the last part it was added to decides it. Barrel does have an
    // entry in the model, but it is not used for "Shared"; the log names the ammunition as the
    // part not found.
    EXPECT_EQ(modules[2]->TableId(), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("finds no entry of part Ammunition"));
}

TEST_F(AbilityDatabaseTest, ANewModuleIsWrittenOnceAndLinkedToItsPart) {
    AbilityDBController controller(Database(), nullptr);
    // Kept in a variable because the same configuration is written a second time further down.
    const auto blast = Blast();
    ASSERT_TRUE(controller.WritePartAbilityModuleCombination(Key("Barrel"), blast));
    EXPECT_EQ(Count("AbilityModuleKey", "Hash = " + Hash("Blast") + " AND Name = 'Blast'"), 1);
    EXPECT_EQ(Count("AbilityModule", "AbilityModuleKey = " + Hash("Blast")), 1);
    // The numbers go on after the fixture's highest, 3, so the two filters are 4 and 5. The
    // resource names and the stat rows below depend on them.
    EXPECT_EQ(Count("TargetFilter",
                    "AbilityModuleKey = " + Hash("Blast") + " AND TargetFilterId IN (4, 5)"),
              2);
    // A filter's stats are stored under the filter's number, while the module's own stats are
    // stored under the module's hash.
    EXPECT_EQ(Count("TargetFilterStats", "IdKey = 4 AND Value = 1"), 1);
    EXPECT_EQ(Count("TargetFilterStats", "IdKey = 5 AND Value = 'Council.Gladius'"), 1);
    EXPECT_EQ(Count("AbilityModuleStats", "IdKey = " + Hash("Blast") + " AND Value = 5"), 1);
    EXPECT_EQ(Count("PartAbilityCombination", "AbilityModuleKey = " + Hash("Blast")), 1);
    // The part's list in memory grows with the write, without a new read: the module and its
    // filters are placed behind what was there.
    EXPECT_EQ(
        Describe(*controller.Resources(Key("Barrel"))),
        (std::vector<std::string>{"Barrel.Property", "Barrel.Parameter", "Barrel.Stat",
                                  "Barrel.Shared", "Barrel.Blast", "Barrel.EnemyActorTargetFilter4",
                                  "Barrel.UnitTypeActorTargetFilter5"}));
    // The write itself adds the configuration; CreatAbilityModules was not called in this test.
    ASSERT_EQ(controller.AbilityModules().size(), 1u);

    // Written again to the same part: nothing new, and the part's list keeps each resource once.
    const auto before = Everything(controller);
    // Writing what already exists counts as a success. The filters stay at 5, the fixture's 3 and
    // Blast's 2, and the link is not doubled.
    ASSERT_TRUE(controller.WritePartAbilityModuleCombination(Key("Barrel"), blast));
    EXPECT_EQ(Count("TargetFilter"), 5);
    EXPECT_EQ(Count("PartAbilityCombination", "AbilityModuleKey = " + Hash("Blast")), 1);
    EXPECT_EQ(Everything(controller), before);

    // Without a part, only the module's rows.
    vandrel::db::DBInsertAbilityModuleConfiguration lone(
        Key("Lone"), Key("RepairAbilityModule"), Key("SelfTargetAbilityBehavior"),
        KObject::Make<kel::stats::StatSet>(Key("Lone")));
    // The empty key means no part: the module's rows are written and no link is made.
    ASSERT_TRUE(controller.WritePartAbilityModuleCombination(Key(), lone));
    EXPECT_EQ(Count("AbilityModule", "AbilityModuleKey = " + Hash("Lone")), 1);
    EXPECT_EQ(Count("PartAbilityCombination", "AbilityModuleKey = " + Hash("Lone")), 0);

    // A part that is not among the parts read is refused before anything is written.
    vandrel::db::DBInsertAbilityModuleConfiguration stray(
        Key("Stray"), Key("RepairAbilityModule"), Key("SelfTargetAbilityBehavior"),
        KObject::Make<kel::stats::StatSet>(Key("Stray")));
    // The part is checked first, so a refusal leaves no trace of the module, not even its key row,
    // which the count below confirms.
    EXPECT_FALSE(controller.WritePartAbilityModuleCombination(Key("Nowhere"), stray));
    EXPECT_EQ(Count("AbilityModuleKey", "Hash = " + Hash("Stray")), 0);
    EXPECT_TRUE(testsupport::EngineLogContains("the part is not in PartKey"));
}

TEST_F(AbilityDatabaseTest, AWriteThenADeleteLeavesTheDatabaseAndTheMemoryAsBefore) {
    // The tables in which a module leaves rows. A table added for modules belongs in this list as
    // well, or rows left behind in it would go unnoticed.
    const std::vector<std::string> tables{"AbilityModuleKey",   "AbilityModule",
                                          "AbilityModuleStats", "TargetFilter",
                                          "TargetFilterStats",  "PartAbilityCombination"};
    std::vector<std::int64_t> counts;
    for (const std::string& table : tables) {
        counts.push_back(Count(table));
    }
    AbilityDBController controller(Database(), nullptr);
    const auto before = Everything(controller);
    ASSERT_TRUE(controller.WritePartAbilityModuleCombination(Key("Barrel"), Blast()));
    // The second write adds a link to the existing module, so the delete has two parts to clear,
    // in the tables and in memory.
    ASSERT_TRUE(controller.WritePartAbilityModuleCombination(Key("Scope"), Blast()));
    // Proves that the writes changed something. Otherwise two writes without effect would also
    // leave everything as before.
    ASSERT_NE(Everything(controller), before);

    // One call by the module's key has to remove its filters, their stats and both links too; the
    // loop compares each table with its count at the start.
    ASSERT_TRUE(controller.DeleteAbilityModule(Key("Blast")));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(Count(tables[i]), counts[i]) << tables[i];
    }
    EXPECT_EQ(Everything(controller), before);
    EXPECT_TRUE(controller.AbilityModules().empty());
    // Nothing of the module is left to delete.
    EXPECT_FALSE(controller.DeleteAbilityModule(Key("Blast")));
    EXPECT_EQ(Everything(controller), before);
}

TEST_F(AbilityDatabaseTest, DeletingOneOfAPartsModulesLeavesWhatANewReadFinds) {
    AbilityDBController controller(Database(), nullptr);
    // Makes the three configurations first, so that the check further down shows one being taken
    // away and two being left.
    controller.CreatAbilityModules();
    ASSERT_TRUE(controller.DeleteAbilityModule(Key("Fire")));
    // Filters 1 and 2 were Fire's. Their stats are keyed by the filters' numbers and have to go
    // with them.
    EXPECT_EQ(Count("TargetFilter", "TargetFilterId IN (1, 2)"), 0);
    EXPECT_EQ(Count("TargetFilterStats", "IdKey IN (1, 2)"), 0);
    // Filter 3 belongs to Armor; its two stat rows must survive the delete.
    EXPECT_EQ(Count("TargetFilterStats", "IdKey = 3"), 2);

    const auto scope = *controller.Resources(Key("Scope"));
    EXPECT_EQ(Describe(scope),
              (std::vector<std::string>{"Scope.Property", "Scope.Parameter", "Scope.Stat",
                                        "Scope.Armor", "Scope.UnitTypeActorTargetFilter3"}));
    // The part's types were Fire's while Fire was first. Armor has moved up, so the parameter has
    // to be worked out again and not just shortened.
    EXPECT_EQ(scope[1]->Properties().Value<Key>(Key("AbilityModuleTypeKey")),
              Key("StatModifyingAbilityModule"));
    // Collects the configurations' ids so that they can be compared as text, in order.
    EXPECT_EQ(Paths([&] {
                  std::vector<Key> ids;
                  for (const auto& module : controller.AbilityModules()) {
                      ids.push_back(module->Id());
                  }
                  return ids;
              }()),
              (std::vector<std::string>{"Armor", "Shared"}));
    // A second controller reads the changed file from the beginning. The two descriptions agree
    // only if the delete updated the memory to just what a new read finds.
    AbilityDBController fresh(Database(), nullptr);
    EXPECT_EQ(Everything(controller), Everything(fresh));
}
