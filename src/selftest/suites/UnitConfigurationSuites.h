#pragma once
// The unit configuration and node transition suites (namespace kel::testing):
// - TestUnitConfigurationDBSystemTest: UnitConfigurationDB over the fixture database, emptied
//   and refilled with one design before every function: reading, inserting, updating, deleting.
// - TestUnitConfigurationPersisterSystemTest: a unit of type "Council.Onager" made by the
//   configurator from the resource managers of the scene data, a hull mounted in its slot
//   "Council.Onager.Hull.Slot", saved and loaded back as a new unit.
// - TestUnitConfigurationSystemTest: builds a mock list model and checks nothing.
// - TestNodeTransitionSystemTest: a unit of the scene's side placed on a start slot and moved
//   to a target node through an ActionInputSystem.
//
// The fixture database of the two database suites lies at the relative path
// "Assets/Internal/kel_game_lib/Testing/Unit/SystemTest/UserConfiguration_Test.db", taken below
// the writable data folder (never the process's working folder); its tables "UnitConfiguration",
// "UnitMount" and "UnitAbility" are made when the file lacks them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/UnitConfiguratorKBehavior.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "data/resource/ResourceLinksListResourceManagerModel.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "data/resource/engine/ResourceManagerFactory.h"
#include "mechanics/input/ActionInputSystem.h"
#include "platform/engine/Ref.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"
#include "selftest/suites/EquipmentFactorySuites.h"
#include "selftest/suites/PlainSuite.h"

namespace kel::testing {

// The path of the unit configuration fixture database.
[[nodiscard]] std::string UnitConfigurationFixturePath();

class TestUnitConfigurationDBSystemTest : public SystemTest {
public:
    // Gives NextReturned for every table id.
    using MockResourceLinksListModel =
        TestEquipmentConfiguratorUnitTest::MockResourceLinksListModel;

    void Init() override;
    // The mock models, the equipment and the abilities of the designs.
    void Prepare() override;
    // Empties the fixture tables, stores the design "FirstEntry" and opens the store.
    void PrepareTest() override;
    void CleanupTest() override;
    void Cleanup() override {}

private:
    void testWriteConfigurationDB(TestResult& a_result);
    void testReadConfigurationDB(TestResult& a_result);
    void testDeleteConfigurationDB(TestResult& a_result);
    [[nodiscard]] std::size_t count() const;
    // The configuration at the place in the store's order (a TestAbort past the end).
    [[nodiscard]] game::configuration::UnitConfigurationPtr at(std::size_t a_place) const;

    mvc::TableIdPtr m_firstUnitTableId = mvc::MakeTableId(0);
    const structure::Key m_firstUnitType{"FirstUnitType"};
    const std::string m_firstConfigName = "FirstEntry";
    mvc::TableIdPtr m_firsEquipmentTableId = mvc::MakeTableId(0);
    game::crafting::SlotIdPtr m_firstSlotId;
    const structure::Key m_firstEquipmentId{"FirstEquipmentId"};
    const structure::Key m_firstAbility{"FirstAbility"};
    mvc::TableIdPtr m_firstAbilityTableId = mvc::MakeTableId(0);
    structure::Key m_firstConfigID;
    std::shared_ptr<MockResourceLinksListModel> m_unitModel;
    std::shared_ptr<MockResourceLinksListModel> m_equipmentModel;
    std::shared_ptr<MockResourceLinksListModel> m_abilityModel;
    game::configuration::AbstractUnitConfiguration::EquipmentIds m_equipments;
    std::vector<structure::Key> m_abilities;
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    std::shared_ptr<game::configuration::UnitConfigurationDB> m_unitConfigurationDB;
};

// The scene data of the persister suite.
struct PersisterSuiteScene {
    platform::Ref<resource::engine::ResourceManagerFactory> resourceManagerFactory;
    platform::Ref<resource::engine::AbstractResourceLinkHolderFactory> unitFactory;
    platform::Ref<resource::engine::AbstractResourceLinkHolderFactory> equipmentFactory;
    platform::Ref<resource::engine::AbstractResourceLinkHolderFactory> abilityFactory;
    platform::Ref<game::unit::engine::UnitConfiguratorKBehavior> unitConfigurator;
};

class TestUnitConfigurationPersisterSystemTest : public SystemTest {
public:
    TestUnitConfigurationPersisterSystemTest();

    void SetScene(PersisterSuiteScene a_scene) { m_scene = std::move(a_scene); }

    void Init() override;
    // The managers, the models, the configurator and the store (the fixture is not emptied).
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    void testUnitConfigurationPersister(TestResult& a_result);

    PersisterSuiteScene m_scene;
    const game::crafting::SlotIdPtr m_slot;
    std::map<std::string, mvc::TableIdPtr> m_equipments;
    std::shared_ptr<resource::ResourceLinksListResourceManagerModel> m_unitModel;
    std::shared_ptr<resource::ResourceLinksListResourceManagerModel> m_equipmentModel;
    std::shared_ptr<resource::ResourceLinksListResourceManagerModel> m_abilityModel;
    game::unit::UnitConfiguratorPtr m_unitConfigurator;
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    std::shared_ptr<game::configuration::UnitConfigurationDB> m_unitConfigurationDB;
    game::crafting::EquipmentPtr m_mountedEquipment;
};

class TestUnitConfigurationSystemTest : public PlainSuite<SystemTest> {
public:
    void Init() override;

private:
    void testUnitConfigurationSystem(TestResult& a_result);
};

// The scene data of the node transition suite: the level, the start slot (a slot of a node:
// a node knows its slots once the scene is loaded) and target node, and the side whose unit
// moves (its unit loader builds the unit with its view and controller).
struct NodeTransitionSuiteScene {
    platform::Ref<game::map::Level> level;
    platform::Ref<game::map::Node> startNode;
    std::size_t startSlot = 0;
    platform::Ref<game::map::Node> target;
    // Makes the side (its deck holds the unit's design); called once, by Prepare.
    std::function<game::unit::FactionPtr()> makeSide;
};

class TestNodeTransitionSystemTest : public SystemTest {
public:
    void SetScene(NodeTransitionSuiteScene a_scene) { m_scene = std::move(a_scene); }

    void Init() override;
    // Initialises the level, builds the side's unit (SelectedUnit), places it on the start
    // slot and makes the side's input system, active, with the unit selected.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    void testMoveUnit(TestResult& a_result);

    NodeTransitionSuiteScene m_scene;
    platform::Ref<game::map::NodeSlot> m_start;
    game::unit::FactionPtr m_side;
    game::unit::ActorPtr m_selectedUnit;
    std::shared_ptr<game::input::ActionInputSystem> m_actionCommandInput;
};

}  // namespace kel::testing
