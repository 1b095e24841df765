/*
 * Suites that run the unit configuration store, its persister and unit movement on real objects.
 * The store suite and the persister suite work on the same SQLite file, whose tables are made on
 * demand and whose rows outlive a run. The store suite empties and reseeds that file before each
 * function and then reads through a newly built store. The persister suite builds the factories,
 * resource managers and models first, then sends a unit through a save and a load. The movement
 * suite sets up a level, a side and an input system, and moves a unit along a path. Missing scene
 * objects abort through Checked.
 */
#include "selftest/suites/UnitConfigurationSuites.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/UnitConfigurationPersister.h"
#include "content/db/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "data/db/RowReading.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/TemplateResourceManager.h"
#include "platform/Paths.h"
#include "selftest/TestAbort.h"
#include "selftest/suites/FixtureDatabase.h"

namespace kel::testing {
namespace {

using basic::KObject;
using game::configuration::DBInsertUnitConfiguration;
using structure::Key;

const auto& Columns() {
    return vandrel::db::Keys::Resource();
}

// The three tables of the player's unit configuration store.
constexpr const char* kFixtureTables =
    "CREATE TABLE IF NOT EXISTS UnitConfiguration ( UnitConfigurationKey INTEGER PRIMARY KEY, "
    "UnitConfigurationName TEXT, UnitTypeKey INTEGER );"
    "CREATE TABLE IF NOT EXISTS UnitMount ( UnitConfigurationKey INTEGER, SlotKey INTEGER, "
    "EquipmentKey INTEGER );"
    "CREATE TABLE IF NOT EXISTS UnitAbility ( UnitConfigurationKey INTEGER, "
    "AbilityConfigurationId INTEGER );";

// The fixture database with its tables (made when missing).
std::string FixtureWithTables() {
    // The folder has to exist first: SQLite creates a missing database file but not its
    // directories. The tables are then made on a connection of their own, before the caller opens
    // the path. Since the statements use IF NOT EXISTS, calling this again keeps tables and rows
    // as they are.
    const std::string path = UnitConfigurationFixturePath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    RunOnOwnConnection(path, kFixtureTables);
    return path;
}

// Wraps an integer under its column's key, the form in which the inserts below take their
// parameters. Row numbers and stored hashes both go through here as 64-bit values.
basic::IPropertyPtr Long(const Key& a_column, std::int64_t a_value) {
    return std::make_shared<basic::Property<std::int64_t>>(a_column, a_value);
}

}  // namespace

// Both database suites open this one file, so rows written by one are there for the other unless
// they are deleted.
std::string UnitConfigurationFixturePath() {
    return (platform::PersistentDataPath() /
            "Assets/Internal/kel_game_lib/Testing/Unit/SystemTest" / "UserConfiguration_Test.db")
        .string();
}

// --- TestUnitConfigurationDBSystemTest ----------------------------------------------------

void TestUnitConfigurationDBSystemTest::Init() {
    using S = TestUnitConfigurationDBSystemTest;
    addTest(&S::testWriteConfigurationDB, "Test writing and updating Configuration");
    addTest(&S::testReadConfigurationDB, "Test reading Configuration");
    addTest(&S::testDeleteConfigurationDB, "Test deleting Configuration");
}

// Builds what stays the same for all functions of the suite: the slot id, and three models holding
// one entry each. The ids in the models are the same ones that PrepareTest writes into the rows,
// so the store can match each stored hash to a known resource. PrepareTest depends on the slot id
// and the models made here.
void TestUnitConfigurationDBSystemTest::Prepare() {
    m_firstSlotId = game::crafting::MakeSlotId(Key("FirstSlotId"));
    m_unitModel = KObject::Make<MockResourceLinksListModel>();
    m_equipmentModel = KObject::Make<MockResourceLinksListModel>();
    m_abilityModel = KObject::Make<MockResourceLinksListModel>();
    (void)m_unitModel->Append(KObject::Make<resource::ResourceLinks>(m_firstUnitType));
    (void)m_equipmentModel->Append(KObject::Make<resource::ResourceLinks>(m_firstEquipmentId));
    (void)m_abilityModel->Append(KObject::Make<resource::ResourceLinks>(m_firstAbility));
    // Starts from an empty mapping so that a repeated Prepare leaves exactly one slot with one
    // equipment.
    m_equipments = {};
    m_equipments.Set(m_firstSlotId, m_firstEquipmentId);
    m_abilities = {m_firstAbility};
}

// Leaves exactly one configuration, with one mount and one ability, whatever the file held before.
// The order matters: open, empty the tables, insert the configuration to learn its row number,
// insert the rows that refer to it, and build the store last.
void TestUnitConfigurationDBSystemTest::PrepareTest() {
    const auto& columns = Columns();
    m_db = std::make_shared<db::sqlite::SqliteDatabase>(FixtureWithTables());
    (void)m_db->Open();
    (void)m_db->PrepareQuery(
        Key("DELETE"),
        "DELETE FROM UnitConfiguration; DELETE FROM UnitMount;DELETE FROM UnitAbility;");
    (void)m_db->Delete(Key("DELETE"), {});
    (void)m_db->PrepareQuery(Key("INSERT_TEST_DATA"),
                             "INSERT INTO UnitConfiguration ( UnitConfigurationName, UnitTypeKey ) "
                             "VALUES( @UnitConfigurationName, @UnitTypeKey );");
    // No key is passed. UnitConfigurationKey is an INTEGER PRIMARY KEY, so SQLite assigns the row
    // number and InsertId() returns it. In the table just emptied the first row gets 1.
    const std::int64_t row =
        m_db->Insert(Key("INSERT_TEST_DATA"),
                     {std::make_shared<basic::Property<std::string>>(columns.UnitConfigurationName,
                                                                     m_firstConfigName),
                      Long(columns.UnitTypeKey, db::StoredHash(m_firstUnitType))})
            ->InsertId();
    // The expected id carries the row number just assigned, not a fixed one. The mount and ability
    // rows below are tied to the configuration through this key, so it must be set before they are
    // inserted.
    m_firstConfigID = Key("FirstConfigId", static_cast<std::uint32_t>(row));
    (void)m_db->PrepareQuery(
        Key("INSERT_SLOT_TEST_DATA"),
        "INSERT INTO UnitMount ( UnitConfigurationKey, SlotKey, EquipmentKey ) "
        "VALUES( @UnitConfigurationKey, @SlotKey, @EquipmentKey );");
    (void)m_db->Insert(Key("INSERT_SLOT_TEST_DATA"),
                       {Long(columns.UnitConfigurationKey, db::StoredHash(m_firstConfigID)),
                        Long(columns.SlotKey, db::StoredHash(m_firstSlotId->Id())),
                        Long(columns.EquipmentKey, db::StoredHash(m_firstEquipmentId))});
    (void)m_db->PrepareQuery(
        Key("INSERT_ABILITY_TEST_DATA"),
        "INSERT INTO UnitAbility ( UnitConfigurationKey, AbilityConfigurationId "
        ") VALUES( @UnitConfigurationKey, @AbilityConfigurationId );");
    (void)m_db->Insert(Key("INSERT_ABILITY_TEST_DATA"),
                       {Long(columns.UnitConfigurationKey, db::StoredHash(m_firstConfigID)),
                        Long(columns.AbilityConfigurationId, db::StoredHash(m_firstAbility))});
    // Built only after the rows are in place, since the test functions read its configurations
    // straight away, without a loading step of their own.
    m_unitConfigurationDB = std::make_shared<game::configuration::UnitConfigurationDB>(
        m_db, m_unitModel, m_equipmentModel, m_abilityModel,
        vandrel::db::Keys::Tables().UnitConfiguration);
}

// Releases the store before closing the database it shares. The checks let this run after a
// PrepareTest that stopped early: there may be no database yet, or one that is not open.
void TestUnitConfigurationDBSystemTest::CleanupTest() {
    m_unitConfigurationDB = nullptr;
    if (m_db != nullptr && m_db->OpenCount() > 0) {
        (void)m_db->Close();
    }
    m_db = nullptr;
}

std::size_t TestUnitConfigurationDBSystemTest::count() const {
    return m_unitConfigurationDB->UnitConfigurations().Count();
}

game::configuration::UnitConfigurationPtr TestUnitConfigurationDBSystemTest::at(
    std::size_t a_place) const {
    // Entries are pairs, and the configuration is the second half. A place beyond the end aborts
    // the function with a message instead of reading out of range, so a failed write shows up as a
    // failure of the calling test.
    return CheckedAt(m_unitConfigurationDB->UnitConfigurations().Entries(), a_place,
                     "The stored configurations")
        .second;
}

// Goes through both branches of a write. Starting from 1 entry, c1 has no id set and must add one,
// giving 2; c2 carries the id of c1 and must replace its name, leaving 2.
void TestUnitConfigurationDBSystemTest::testWriteConfigurationDB(TestResult& a_result) {
    a_result.Verify(count() == 1, "we have to start with 1 test data");
    DBInsertUnitConfiguration c1("ConfigName", m_firstUnitType, m_equipments, m_abilities);
    (void)m_unitConfigurationDB->WriteConfiguration(c1);
    a_result.Verify(count() == 2, "WriteConfiguration has not added an entry");
    a_result.Verify(at(1)->ConfigName() == "ConfigName", "New inserted ConfigName is wrong");
    DBInsertUnitConfiguration c2("NewConfigName", m_firstUnitType, m_equipments, m_abilities);
    // Read after c1 was written, because the test relies on the write having given c1 its id. This
    // id is what turns the next write into an update.
    c2.SetConfigId(c1.ConfigId());
    (void)m_unitConfigurationDB->WriteConfiguration(c2);
    a_result.Verify(count() == 2, "WriteConfiguration should update, not add");
    // Both entries are fetched again after the update. Place 0 must still be the seeded
    // configuration, untouched by the update, and place 1 the updated one, so the order of entries
    // is part of what is tested.
    const auto f = at(0);
    const auto g = at(1);
    a_result.Verify(f->ConfigId() == m_firstConfigID, "First config ConfigIds are not same");
    a_result.Verify(f->ConfigName() == m_firstConfigName, "First config ConfigName are not same");
    a_result.Verify(g->ConfigId() == c1.ConfigId(), "New inserted config ConfigIds are same");
    a_result.Verify(g->ConfigName() == "NewConfigName", "updated ConfigName is wrong");
}

// Compares each part with the seeded rows, one table after the other: UnitConfiguration for id,
// type and name, UnitMount for the equipment, UnitAbility for the ability.
void TestUnitConfigurationDBSystemTest::testReadConfigurationDB(TestResult& a_result) {
    const auto f = at(0);
    a_result.Verify(f->ConfigId() == m_firstConfigID, "ConfigId was not read");
    a_result.Verify(f->UnitTypeId() == m_firstUnitType, "TypeId was not read");
    a_result.Verify(f->ConfigName() == m_firstConfigName, "ConfigName was not read");
    // Find returns a pointer to the stored table id, so there are two kinds of absence: no entry
    // for the slot, and an entry holding null. They are reported by different messages, and the
    // ids are compared with Equals rather than by address.
    const mvc::TableIdPtr* cell = f->EquipmentTableIds().Find(m_firstSlotId);
    a_result.Verify(cell != nullptr, "Equipments was not read");
    if (cell != nullptr) {
        a_result.Verify(*cell != nullptr && (*cell)->Equals(m_firsEquipmentTableId.get()),
                        "Wrong equipment TableID");
    }
    const auto& abilities = f->AbilityIds();
    // The empty check comes first, because front() on an empty list is undefined.
    a_result.Verify(!abilities.empty() && abilities.front() == m_firstAbility,
                    "Read ability is wrong");
}

void TestUnitConfigurationDBSystemTest::testDeleteConfigurationDB(TestResult& a_result) {
    (void)m_unitConfigurationDB->DeleteConfiguration(m_firstConfigID);
    // PrepareTest seeds a single configuration, so deleting it must bring the count from 1 to 0.
    a_result.Verify(count() == 0, "DeleteConfiguration did not work");
}

// --- TestUnitConfigurationPersisterSystemTest ---------------------------------------------

TestUnitConfigurationPersisterSystemTest::TestUnitConfigurationPersisterSystemTest()
    : m_slot(game::crafting::MakeSlotId(Key("Council.Onager.Hull.Slot"))) {}

void TestUnitConfigurationPersisterSystemTest::Init() {
    addTest(&TestUnitConfigurationPersisterSystemTest::testUnitConfigurationPersister,
            "Test saving and loading same actor with mounted equipment");
}

// Wires the scene in dependency order: factories are initialised, managers created, models filled
// from the managers, and only then are the configurator and the store given those models. Any
// missing scene object aborts before anything is initialised.
void TestUnitConfigurationPersisterSystemTest::Prepare() {
    m_equipments.clear();
    auto& unitFactory = Checked(m_scene.unitFactory.Get(), "The unit factory");
    auto& equipmentFactory = Checked(m_scene.equipmentFactory.Get(), "The equipment factory");
    auto& abilityFactory = Checked(m_scene.abilityFactory.Get(), "The ability factory");
    auto& managers = Checked(m_scene.resourceManagerFactory.Get(), "The resource manager factory");
    unitFactory.Init();
    equipmentFactory.Init();
    abilityFactory.Init();
    managers.Init();
    // Captures the manager factory by reference, which is sound because the lambda is only called
    // within this method.
    const auto property = [&managers](const char* a_id) {
        return managers.Create<resource::PropertyResourceManager>(
            basic::MakeIncrementalId(Key(a_id)));
    };
    const auto templates = [&managers](const char* a_id) {
        return managers.Create<resource::TemplateResourceManager>(
            basic::MakeIncrementalId(Key(a_id)));
    };
    const auto unitProperties = property("UnitPropertyResourceManager");
    const auto unitTemplates = templates("UnitTemplateResourceManager");
    const auto equipmentProperties = property("EquipmentPropertyResourceManager");
    const auto equipmentTemplates = templates("EquipmentTemplateResourceManager");
    const auto abilityProperties = property("AbilityPropertyResourceManager");
    const auto abilityTemplates = templates("AbilityTemplateResourceManager");
    // Pairs the two managers of one kind of resource. The property manager is passed as the master
    // and also listed among the sources, followed by the templates.
    const auto model = [](const resource::IResourceManagerPtr& a_master,
                          const resource::IResourceManagerPtr& a_templates) {
        auto made = KObject::Make<resource::ResourceLinksListResourceManagerModel>();
        made->AddResources(a_master, {a_master, a_templates});
        return made;
    };
    m_unitModel = model(unitProperties, unitTemplates);
    m_equipmentModel = model(equipmentProperties, equipmentTemplates);
    m_abilityModel = model(abilityProperties, abilityTemplates);

    m_unitConfigurator = KObject::Make<game::unit::UnitConfigurator>(Key("UnitConfigurator"));
    Checked(m_scene.unitConfigurator.Get(), "The unit configurator view")
        .SetComponent(m_unitConfigurator);
    // The configurator and the store below receive the same three models, so what is mounted and
    // what is read back from the database refer to the same resources.
    m_unitConfigurator->InitModels(m_unitModel, m_equipmentModel, m_abilityModel);
    m_unitConfigurator->InitFactories(game::unit::UnitConfigurator::FactoryRef(&unitFactory),
                                      game::unit::UnitConfigurator::FactoryRef(&equipmentFactory),
                                      game::unit::UnitConfigurator::FactoryRef(&abilityFactory));
    // Unlike the store suite, this does not empty the tables, so configurations saved earlier are
    // still in the file when the test adds its own.
    m_db = std::make_shared<db::sqlite::SqliteDatabase>(FixtureWithTables());
    (void)m_db->Open();
    m_unitConfigurationDB = std::make_shared<game::configuration::UnitConfigurationDB>(
        m_db, m_unitModel, m_equipmentModel, m_abilityModel,
        vandrel::db::Keys::Tables().UnitConfiguration);
}

// A round trip: load a unit, mount an equipment, save the unit under a name, load it back through
// the persister, and compare the ids of the unit and of what sits in the slot.
void TestUnitConfigurationPersisterSystemTest::testUnitConfigurationPersister(
    TestResult& a_result) {
    const Key& onager = vandrel::unit::Keys::Type().Onager;
    (void)m_unitConfigurator->LoadUnit(onager + Key("Unique"), mvc::MakeTableId(0));
    // Any equipment will do, so the first one of the model is taken; an empty model aborts here.
    // Its links serve both as the source of the category and as the load data.
    const auto& links = CheckedAt(m_equipmentModel->Values(), 0, "The equipment model");
    m_mountedEquipment =
        Checked(m_scene.equipmentFactory.Get(), "The equipment factory")
            .CreateComponent<game::crafting::Equipment>(
                std::make_shared<const resource::LoadId>(links->Category(), links));
    (void)m_unitConfigurator->MountEquipment(m_slot, m_mountedEquipment);
    game::unit::UnitConfigurationPersister persister(m_unitConfigurator, nullptr,
                                                     m_unitConfigurationDB);
    (void)persister.Save(m_unitConfigurator->Current(), "TestConfig");
    // Asks for the same type under a different unique key than the unit loaded above, so the two
    // requests are told apart by their keys.
    const auto actor = persister.Load(onager + Key("UniqueXYZ"), onager, false);
    a_result.Verify(actor != nullptr, "Unit did not load");
    // Verify only records the failure, so the function has to return itself before the null actor
    // is used.
    if (actor == nullptr) {
        return;
    }
    // Fetched after the load, so the comparison is with the unit the configurator holds at this
    // point.
    const auto current = m_unitConfigurator->Current();
    a_result.Verify(current != nullptr && actor->Id() == current->Id(), "Unit ID are not equal");
    // The slot is the one the equipment was mounted in, so this fails both when the mount was not
    // saved and when it came back in another slot.
    const auto equipment = actor->Slot(m_slot);
    a_result.Verify(equipment != nullptr, "Equipment did not load");
    if (equipment != nullptr && m_mountedEquipment != nullptr) {
        a_result.Verify(equipment->Id() == m_mountedEquipment->Id(),
                        "Equipment is not equal to the mounted one");
    }
}

// --- TestUnitConfigurationSystemTest ------------------------------------------------------

void TestUnitConfigurationSystemTest::Init() {
    addTest(&TestUnitConfigurationSystemTest::testUnitConfigurationSystem,
            "Test the mount of Equipment to Actor via unit configuration system");
}

void TestUnitConfigurationSystemTest::testUnitConfigurationSystem(TestResult& /*a_result*/) {
    auto model = KObject::Make<TestUnitConfigurationDBSystemTest::MockResourceLinksListModel>();
    model->NextReturned = KObject::Make<resource::ResourceLinks>(Key("Category"));
}

// --- TestNodeTransitionSystemTest ---------------------------------------------------------

void TestNodeTransitionSystemTest::Init() {
    addTest(&TestNodeTransitionSystemTest::testMoveUnit, "Test if the unit can be moved");
}

// Puts the unit on its start slot before the input system exists, then activates the system and
// moves its cursor there. The cursor can only select the unit if the unit already stands on that
// slot.
void TestNodeTransitionSystemTest::Prepare() {
    game::map::Level& level = Checked(m_scene.level.Get(), "The level");
    // The level is initialised before the start node is asked for its slots.
    level.Init(nullptr);
    const std::vector<game::map::NodeSlot*> slots =
        Checked(m_scene.startNode.Get(), "The start node").NodeSlots();
    // The slot number comes from the scene data, so it is range-checked; a wrong one aborts with a
    // message.
    m_start = CheckedAt(slots, m_scene.startSlot, "The start node's slots");
    // An unset maker gives a null side, which the next check turns into an abort instead of a call
    // on nothing.
    m_side = m_scene.makeSide ? m_scene.makeSide() : nullptr;
    (void)Checked(m_side, "The side");
    m_selectedUnit = m_side->BuildHero();
    (void)Checked(m_selectedUnit, "The side's unit");
    (void)m_selectedUnit->Move(m_start.Get());
    m_actionCommandInput = KObject::Make<game::input::ActionInputSystem>(&level, nullptr, m_side);
    // The unit acts for its side: the side is active and the cursor selects the unit.
    m_actionCommandInput->Activate();
    m_actionCommandInput->JumpToNode(m_start.Get());
}

// First confirms the starting position set up by Prepare, so that a later mismatch can be put down
// to the move itself.
void TestNodeTransitionSystemTest::testMoveUnit(TestResult& a_result) {
    game::map::NodeSlot* start = m_start.Get();
    a_result.Compare<game::map::NodeSlot*>(m_selectedUnit->CurrentSlot(), start,
                                           "not on right slot");
    // The path runs from the unit's current slot to the target node. Having none is reported as a
    // failure of its own, because the path is dereferenced below.
    const auto path = game::map::Path::Make(m_selectedUnit->CurrentSlot(), m_scene.target.Get());
    if (!path) {
        a_result.Verify(false, "no path to the target node");
        return;
    }
    m_actionCommandInput->Move(*path);
    // Checked straight after Move without waiting, so the new position must be in effect when Move
    // returns. The slot is compared with the end of the path, the node below with the scene's
    // target, which also catches a path ending on the wrong node.
    a_result.Compare<game::map::NodeSlot*>(m_selectedUnit->CurrentSlot(), path->Target(),
                                           "not on right slot");
    a_result.Compare<game::map::Node*>(m_selectedUnit->CurrentNode(), m_scene.target.Get(),
                                       "not on right node");
}

}  // namespace kel::testing
