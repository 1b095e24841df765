/*
 * Tests the ability tables against a real SQLite file. Each Prepare drops the old tables, creates
 * them again and writes a small fixture whose rows refer to each other by key hash. The factory
 * test then loads the modules through AbilityDBController and a resource manager, deletes one and
 * creates abilities from the rest. The controller test writes a module into the database and
 * copies the resources the controller reads back into serialized records for a view. Both use the
 * same file, so they must run one after the other.
 */
#include "selftest/suites/AbilityDatabaseSuites.h"

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Keys.h"
#include "content/db/AbilityModuleConfiguration.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "data/db/resource/AbilityPropertyResourceManagerDBInitializer.h"
#include "data/resource/IResourceManager.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/engine/PropertyResourceSerialized.h"
#include "data/resource/engine/PropertySerialized.h"
#include "mechanics/abilities/Ability.h"
#include "platform/Paths.h"
#include "selftest/TestAbort.h"
#include "selftest/suites/FixtureDatabase.h"

namespace vandrel::db::testing {
namespace {

using kel::basic::KObject;
using kel::structure::Key;
using kel::testing::TestResult;
namespace records = kel::resource::engine;

// The key hash of the text as an unsigned decimal number, as the fixtures write it.
std::string H(const char* a_text) {
    // The number comes from Key itself, so a row written here matches the hash that code computes
    // for the same text.
    return std::to_string(Key(a_text).Hash());
}

// Both suites share this path, so each Prepare has to expect tables left by an earlier run.
std::string FixturePath() {
    return platform::PersistentDataPath().string() + "/AbilityTestDB";
}

// Drops the tables, in order.
std::string Drops(const std::vector<const char*>& a_tables) {
    std::string statements;
    for (const char* table : a_tables) {
        // IF EXISTS lets the same statements run on a new, empty file. The list {"PartKey",
        // "Stat"} gives two statements in one string, and an empty list gives an empty string.
        statements += std::string("DROP TABLE IF EXISTS ") + table + ";";
    }
    return statements;
}

// Empties SQLite's table of autoincrement counters, which exists only once a table with an
// autoincrement key was made in the file.
void ResetAutoincrement(const std::string& a_file) {
    // SQLite reports an error for a statement on a missing table, so a file that never had an
    // autoincrement table must skip the DELETE.
    if (kel::testing::HasTable(a_file, "sqlite_sequence")) {
        kel::testing::RunOnOwnConnection(a_file, "DELETE FROM sqlite_sequence;");
    }
}

// Must name each table that kCreate makes, because kCreate has no IF NOT EXISTS: a table left
// standing would make the next Prepare fail. Stat, UnitTypeKey and AbilityModuleKey matter most
// here, as the factory test's Cleanup does not drop them.
const std::vector<const char*>& AllTables() {
    static const std::vector<const char*>* s_tables =
        new std::vector<const char*>{"PartKey",
                                     "PartAbilityCombination",
                                     "TargetTypeKey",
                                     "AbilityModule",
                                     "AbilityModuleTypeKey",
                                     "TargetFilter",
                                     "TargetFilterTypeKey",
                                     "AbilityModuleStats",
                                     "TargetFilterStats",
                                     "StatKey",
                                     "Stat",
                                     "UnitTypeKey",
                                     "AbilityModuleKey"};
    return *s_tables;
}

// The tables of both fixtures, created in one order.
constexpr const char* kCreate =
    "CREATE TABLE AbilityModuleKey ( Hash INTEGER PRIMARY KEY, Name TEXT );"
    "CREATE TABLE AbilityModule ( AbilityModuleKey INTEGER PRIMARY KEY, AbilityModuleTypeKey "
    "INTEGER, TargetTypeKey INTEGER );"
    "CREATE TABLE AbilityModuleStats ( IdKey INTEGER, StatKey INTEGER, Value );"
    "CREATE TABLE AbilityModuleTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );"
    "CREATE TABLE PartKey ( Hash INTEGER NOT NULL PRIMARY KEY, Name TEXT );"
    "CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, NamespaceKey INTEGER, Name TEXT );"
    "CREATE TABLE TargetFilter ( TargetFilterId INTEGER PRIMARY KEY AUTOINCREMENT, "
    "AbilityModuleKey INTEGER, TargetFilterTypeKey INTEGER );"
    "CREATE TABLE TargetFilterStats ( IdKey INTEGER, StatKey INTEGER, Value );"
    "CREATE TABLE TargetFilterTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );"
    "CREATE TABLE TargetTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );"
    "CREATE TABLE PartAbilityCombination ( PartKey INTEGER, AbilityModuleKey INTEGER );"
    "CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER, Value, PRIMARY KEY ( IdKey, StatKey ) );"
    "CREATE TABLE UnitTypeKey ( Hash INTEGER NOT NULL PRIMARY KEY, Name TEXT );";

// Three parts common to both fixtures. The fixtures link abilities to Scope only; Barrel and
// Ammunition start without any.
std::string PartRows() {
    return "INSERT INTO PartKey ( Hash, Name ) VALUES ( " + H("Scope") + ", 'Scope' ), ( " +
           H("Barrel") + ", 'Barrel' ), ( " + H("Ammunition") + ", 'Ammunition' );";
}

}  // namespace

// --- TestAbilityFactorySystemTest ---------------------------------------------------------

void TestAbilityFactorySystemTest::Init() {
    // Registers the function under the name shown for it; a test function that is not added here
    // is not run by the suite.
    addTest(&TestAbilityFactorySystemTest::testReadingAbilityAndCreateInFactory,
            "Test Reading Ability And Create In Factory");
}

// Writes two modules, Fire and Armor, with two target filters each. The rows are collected in one
// string and run only at the end, after the old tables are gone.
void TestAbilityFactorySystemTest::Prepare() {
    m_file = FixturePath();
    kel::testing::RunOnOwnConnection(m_file, Drops(AllTables()));
    // Filter ids are assigned by SQLite, and a later row names one of them by number, so counting
    // has to start again at 1.
    ResetAutoincrement(m_file);
    // Held in variables because several tables refer to the two modules by these hashes.
    const std::string fire = H("Fire");
    const std::string armor = H("Armor");
    std::string rows = PartRows();
    // The hash is taken from the long text while the Name column holds a short one. The
    // AbilityModule rows below must use the long text in H, or they would point at no row here.
    rows += "INSERT INTO TargetTypeKey ( Hash, Name ) VALUES ( " + H("NodeTargetAbilityBehavior") +
            ", 'Node' ), ( " + H("OneActorTargetAbilityBehavior") + ", 'Actor' );";
    rows += "INSERT INTO AbilityModuleTypeKey ( Hash, Name ) VALUES ( " +
            H("StatModifyingAbilityModule") + ", 'StatModifyingAbilityModule' ), ( " +
            H("FireProjectileAbilityModule") + ", 'FireProjectileAbilityModule' );";
    // Here too hash and name come from different texts: the names end in AbilityModule, the hashed
    // texts do not. The TargetFilter rows use the hashed form.
    rows += "INSERT INTO TargetFilterTypeKey ( Hash, Name ) VALUES ( " +
            H("EnemyActorTargetFilter") + ", 'EnemyActorTargetFilterAbilityModule' ), ( " +
            H("FriendActorTargetFilter") + ", 'FriendActorTargetFilterAbilityModule' ), ( " +
            H("UnitTypeActorTargetFilter") + ", 'UnitTypeActorTargetFilterAbilityModule' );";
    rows += "INSERT INTO AbilityModuleKey ( Hash, Name ) VALUES ( " + fire + ", 'Fire' ), ( " +
            armor + ", 'Armor' );";
    // Fire is a projectile module aimed at a node, Armor a stat-modifying module aimed at one
    // actor. Each value is the hash of a row in one of the key tables above.
    rows +=
        "INSERT INTO AbilityModule ( AbilityModuleKey, AbilityModuleTypeKey, TargetTypeKey ) "
        "VALUES ( " +
        fire + ", " + H("FireProjectileAbilityModule") + ", " + H("NodeTargetAbilityBehavior") +
        " ), ( " + armor + ", " + H("StatModifyingAbilityModule") + ", " +
        H("OneActorTargetAbilityBehavior") + " );";
    // No id is given, so SQLite numbers the rows in this order: 1 and 2 are Fire's enemy and
    // friend filters, 3 and 4 are Armor's friend and unit type filters. Adding or moving a row
    // shifts these numbers.
    rows += "INSERT INTO TargetFilter ( AbilityModuleKey, TargetFilterTypeKey ) VALUES ( " + fire +
            ", " + H("EnemyActorTargetFilter") + " ), ( " + fire + ", " +
            H("FriendActorTargetFilter") + " ), ( " + armor + ", " + H("FriendActorTargetFilter") +
            " ), ( " + armor + ", " + H("UnitTypeActorTargetFilter") + " );";
    // The stat hashes are written as plain numbers here, and the stat rows below repeat them. A
    // number changed here must be changed there as well.
    rows +=
        "INSERT INTO StatKey ( Hash, NamespaceKey, Name ) VALUES ( 1939182578, 3586701342, "
        "'Range' ), ( 734601787, 1537417120, 'Damage.Level1' ), ( 48673792, 0, "
        "'Council.Gladius' );";
    rows +=
        "INSERT INTO AbilityModuleStats ( IdKey, StatKey, Value ) VALUES ( 1, 734601787, 5 ), "
        "( 2, 1939182578, 3 );";
    // IdKey 4 is the id that the fourth TargetFilter row receives, Armor's unit type filter. Value
    // is declared without a type, so SQLite keeps this text as text, while the module stats hold
    // integers in their column of the same name.
    rows +=
        "INSERT INTO TargetFilterStats ( IdKey, StatKey, Value ) VALUES ( 4, 48673792, "
        "'Council.Gladius' );";
    // Scope gets both modules, so deleting one of them leaves the other.
    rows += "INSERT INTO PartAbilityCombination ( PartKey, AbilityModuleKey ) VALUES ( " +
            H("Scope") + ", " + fire + " ), ( " + H("Scope") + ", " + armor + " );";
    // Uses the number and name of the 'Council.Gladius' row in StatKey, which the filter's stat
    // row names too.
    rows += "INSERT INTO UnitTypeKey ( Hash, Name ) VALUES ( 48673792, 'Council.Gladius' );";
    // Tables and rows go in together, with the CREATE statements first because the INSERT
    // statements need the tables.
    kel::testing::RunInTransaction(m_file, std::string(kCreate) + rows);
}

void TestAbilityFactorySystemTest::Cleanup() {
    // Set again, so that the cleanup does not rely on Prepare having set it.
    m_file = FixturePath();
    kel::testing::RunOnOwnConnection(
        m_file, Drops({"PartKey", "PartAbilityCombination", "TargetTypeKey", "AbilityModule",
                       "AbilityModuleTypeKey", "TargetFilter", "TargetFilterTypeKey",
                       "AbilityModuleStats", "TargetFilterStats", "StatKey"}));
    // Comes after the drops, so the file's counters are empty for whichever suite uses it next.
    ResetAutoincrement(m_file);
}

// Follows the data from the tables to the ability objects: open the database, fill the resource
// manager, register it with the model, let the controller build the modules, then start the
// factory. The fixture holds two modules, so one must remain after the delete.
void TestAbilityFactorySystemTest::testReadingAbilityAndCreateInFactory(TestResult& a_result) {
    m_db = std::make_shared<kel::db::sqlite::SqliteDatabase>(m_file);
    m_abilityModel = KObject::Make<kel::resource::ResourceLinksListResourceManagerModel>();
    // The controller and this test share one model: what the controller links there is looked up
    // again below by each module's table id.
    m_dBController = std::make_shared<AbilityDBController>(m_db, m_abilityModel);

    auto manager = KObject::Make<kel::resource::PropertyResourceManager>(
        Key("AbilityPropertyResourceManager"));
    // The initializer is given the controller's categories, the controller and the manager, so the
    // controller must exist before it.
    kel::db::resource::AbilityPropertyResourceManagerDBInitializer initializer(
        m_dBController->Categories(), m_dBController, manager);
    // Runs before the manager is registered in the model and before the modules are created, so
    // that both steps find the manager prepared.
    initializer.Init();
    m_abilityModel->AddResources(manager, {manager});
    m_dBController->CreatAbilityModules();
    auto& factory = kel::testing::Checked(m_abilityFactory.Get(), "The ability factory");
    factory.Init();

    a_result.Verify(m_dBController->DeleteAbilityModule(k_ability1),
                    "Delete AbilityModule did not work.");
    // Read after the delete. Of Fire and Armor one is gone, so the list has to hold exactly one
    // module.
    const auto modules = m_dBController->AbilityModules();
    a_result.Verify(modules.size() == 1, "AbilityModules count should be 1");
    std::vector<std::shared_ptr<kel::game::capability::Ability>> abilities;
    for (const AbilityModuleConfigurationPtr& module : modules) {
        const kel::mvc::TableIdPtr& cell = module->TableId();
        // A module may have no table id. Its links are then null and the load id is made from a
        // default key, so the loop goes on without touching the missing id.
        const auto links = cell != nullptr ? m_abilityModel->Value(cell) : nullptr;
        // The load id joins the module's id with the links found for it, and the factory gets both
        // through this one argument.
        abilities.push_back(factory.CreateComponent<kel::game::capability::Ability>(
            std::make_shared<const kel::resource::LoadId>(cell != nullptr ? cell->Id() : Key(),
                                                          links)));
    }
    if (abilities.size() != 1) {
        a_result.Verify(false,
                        "Created Abilities count should be 1. Factory did not create Ability.");
        return;
    }
}

// --- TestAbilityDBControllerUnitTest ------------------------------------------------------

void TestAbilityDBControllerUnitTest::Init() {
    addTest(&TestAbilityDBControllerUnitTest::testReadingAbility,
            "Read Ability Modules and add to ResourceManager");
}

// Writes a second fixture into the same tables, with the modules Demolition and Reinforcement.
// TargetFilterStats, Stat and UnitTypeKey are created but stay empty.
void TestAbilityDBControllerUnitTest::Prepare() {
    m_file = FixturePath();
    kel::testing::RunOnOwnConnection(m_file, Drops(AllTables()));
    ResetAutoincrement(m_file);
    const std::string demolition = H("Demolition");
    const std::string reinforcement = H("Reinforcement");
    std::string rows = PartRows();
    // Unlike in the factory test's fixture, hash and name come from the same text in these key
    // tables.
    rows += "INSERT INTO TargetTypeKey ( Hash, Name ) VALUES ( " + H("Node") + ", 'Node' ), ( " +
            H("Actor") + ", 'Actor' );";
    rows += "INSERT INTO AbilityModuleTypeKey ( Hash, Name ) VALUES ( " +
            H("StatModifierAbilityModule") + ", 'StatModifierAbilityModule' ), ( " +
            H("DestroyNode") + ", 'DestroyNode' );";
    rows += "INSERT INTO TargetFilterTypeKey ( Hash, Name ) VALUES ( " +
            H("EnemyNodeTargetFilter") + ", 'EnemyNodeTargetFilter' ), ( " +
            H("ActorEnemyTargetFilter") + ", 'ActorEnemyTargetFilter' );";
    rows += "INSERT INTO AbilityModuleKey ( Hash, Name ) VALUES ( " + demolition +
            ", 'Demolition' ), ( " + reinforcement + ", 'Reinforcement' );";
    rows +=
        "INSERT INTO AbilityModule ( AbilityModuleKey, AbilityModuleTypeKey, TargetTypeKey ) "
        "VALUES ( " +
        demolition + ", " + H("DestroyNode") + ", " + H("Node") + " ), ( " + reinforcement + ", " +
        H("StatModifierAbilityModule") + ", " + H("Actor") + " );";
    // Demolition gets two filters and Reinforcement one, so a reader that takes just the first
    // filter of each module would lose a row.
    rows += "INSERT INTO TargetFilter ( AbilityModuleKey, TargetFilterTypeKey ) VALUES ( " +
            demolition + ", " + H("EnemyNodeTargetFilter") + " ), ( " + demolition + ", " +
            H("ActorEnemyTargetFilter") + " ), ( " + reinforcement + ", " +
            H("ActorEnemyTargetFilter") + " );";
    rows +=
        "INSERT INTO StatKey ( Hash, NamespaceKey, Name ) VALUES ( 1939182578, 3586701342, "
        "'Range' ), ( 734601787, 1537417120, 'Damage.Level1' );";
    // IdKey is the module's hash: Demolition has Damage.Level1 with 5, Reinforcement has Range
    // with 3. The stat hashes must match the StatKey rows above.
    rows += "INSERT INTO AbilityModuleStats ( IdKey, StatKey, Value ) VALUES ( " + demolition +
            ", 734601787, 5 ), ( " + reinforcement + ", 1939182578, 3 );";
    rows += "INSERT INTO PartAbilityCombination ( PartKey, AbilityModuleKey ) VALUES ( " +
            H("Scope") + ", " + demolition + " ), ( " + H("Scope") + ", " + reinforcement + " );";
    kel::testing::RunInTransaction(m_file, std::string(kCreate) + rows);
}

// Writes one module twice, then turns what the controller reads into records for the view. The
// result object is not used, so the outcome shows in the database and in the view, not in a Verify
// call.
void TestAbilityDBControllerUnitTest::testReadingAbility(TestResult& /*a_result*/) {
    auto db = std::make_shared<kel::db::sqlite::SqliteDatabase>(m_file);
    kel::debug::Logger::Log("TestAbilityDBControllerUnitTest", m_file);
    auto model = KObject::Make<kel::resource::ResourceLinksListResourceManagerModel>();
    AbilityDBController controller(db, model);

    // The one stat of the new module: Damage.Level1 as an integer stat of 5.
    auto stats = KObject::Make<kel::stats::StatSet>(Key(""));
    (void)stats->AddStat(
        std::make_shared<kel::stats::StatInt>(kel::game::crafting::Keys::Stat().DamageLvl1, 5));
    DBInsertAbilityModuleConfiguration module(Key(""), k_statModifierAbilityModule, k_node, stats);
    // Each filter gets a stat set of its own, without stats, so the two filters share nothing.
    const auto filterA = std::make_shared<TargetFilter>(k_actorEnemyTargetFilter,
                                                        KObject::Make<kel::stats::StatSet>(Key()));
    const auto filterB = std::make_shared<TargetFilter>(k_enemyNodeTargetFilter,
                                                        KObject::Make<kel::stats::StatSet>(Key()));
    // Added before the first write, which therefore passes a module with one filter.
    module.AddTargetFilter(filterA);
    (void)controller.WritePartAbilityModuleCombination(k_partAmmunition, module);
    // The same module object now has both filters, so the second write gives the controller a part
    // and module it has already seen, with one filter more.
    module.AddTargetFilter(filterB);
    (void)controller.WritePartAbilityModuleCombination(k_partAmmunition, module);

    auto& view = kel::testing::Checked(m_propertyResourceManagerKBehavior.Get(),
                                       "The property resource manager view");
    // The resources come grouped by part. Only the resources are carried over; the part's key does
    // not enter the records.
    for (const auto& [part, resources] : controller.AbilityModuleResources()) {
        for (const kel::resource::PropertyResourcePtr& resource : resources) {
            // A record is the serialized counterpart of a resource: it takes the same id and
            // category, and below it one serialized property for each property of a supported
            // type.
            auto record = std::make_shared<records::PropertyResourceSerialized>();
            record->ResourceId = {resource->ResourceId()->Id(), resource->ResourceId()->Category()};
            for (const auto& property : resource->Properties()) {
                // The branches try the types in turn, as a property matches only the type it was
                // made with. Integers, keys and lists of keys are copied; a property of another
                // type is left out without an error, so a new type needs a branch here.
                if (const auto number = kel::basic::TypedProperty<std::int32_t>(property)) {
                    auto serialized = std::make_shared<records::IntPropertySerialized>();
                    serialized->Id = property->Id();
                    serialized->Value = number->Value();
                    record->Properties.push_back(std::move(serialized));
                } else if (const auto key = kel::basic::TypedProperty<Key>(property)) {
                    auto serialized = std::make_shared<records::KeyPropertySerialized>();
                    serialized->Id = property->Id();
                    // The single key is built anew from its full path, while the list branch below
                    // takes its keys as they are.
                    serialized->Value = Key(key->Value().FullPath());
                    record->Properties.push_back(std::move(serialized));
                } else if (const auto keys =
                               kel::basic::TypedProperty<std::vector<Key>>(property)) {
                    auto serialized = std::make_shared<records::KeyArrayPropertySerialized>();
                    serialized->Id = property->Id();
                    serialized->Value = keys->Value();
                    record->Properties.push_back(std::move(serialized));
                }
            }
            // The record is moved into the view, so it has to be complete by now; the pointer is
            // empty after this call.
            view.Add(std::move(record));
        }
    }
}

}  // namespace vandrel::db::testing
