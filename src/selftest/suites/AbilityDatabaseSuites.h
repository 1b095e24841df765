#pragma once
// The ability database suites of the game (namespace vandrel::db::testing), on the fixture
// file "/AbilityTestDB" in the writable data folder (each Prepare drops and builds again the
// tables it knows; the file stays behind):
// - TestAbilityFactorySystemTest: the ability database controller reads a fixture of two
//   modules of one part, fills a property resource manager and the ability model, makes the
//   module configurations, deletes one module and hands the ability factory (scene data) the
//   remaining configuration's entry.
// - TestAbilityDBControllerUnitTest: writes a module with one filter to a part, adds a second
//   filter and writes it again, then exports every part's resources as editor records into the
//   property resource manager view of the scene data. Its fixture has the content layout
//   (modules by key); the module keys "Demolition" and "Reinforcement" are the suite's own.

#include <memory>
#include <string>

#include "content/db/AbilityDBController.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/ResourceLinksListResourceManagerModel.h"
#include "data/resource/engine/PropertyResourceManagerKBehavior.h"
#include "mechanics/abilities/engine/AbilityFactory.h"
#include "platform/engine/Ref.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"

namespace vandrel::db::testing {

class TestAbilityFactorySystemTest : public kel::testing::SystemTest {
public:
    // Scene data: the factory that builds the abilities.
    void SetAbilityFactory(kel::game::capability::engine::AbilityFactory* a_factory) {
        m_abilityFactory = a_factory;
    }

    void Init() override;
    // Builds the fixture on a connection of its own.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    // Drops the fixture tables but "Stat", "UnitTypeKey" and "AbilityModuleKey".
    void Cleanup() override;

private:
    void testReadingAbilityAndCreateInFactory(kel::testing::TestResult& a_result);

    const kel::structure::Key k_part{"Scope"};
    const kel::structure::Key k_partBarrel{"Barrel"};
    const kel::structure::Key k_partAmmunition{"Ammunition"};
    const kel::structure::Key k_ability1{"Fire"};
    const kel::structure::Key k_ability2{"Armor"};
    const kel::structure::Key k_node{"NodeTargetAbilityBehavior"};
    const kel::structure::Key k_actor{"OneActorTargetAbilityBehavior"};
    const kel::structure::Key k_statModifierAbilityModule{"StatModifyingAbilityModule"};
    const kel::structure::Key k_firePorjectileAbilityModule{"FireProjectileAbilityModule"};
    const kel::structure::Key k_enemyActorTargetFilter{"EnemyActorTargetFilter"};
    const kel::structure::Key k_friendActorTargetFilter{"FriendActorTargetFilter"};
    const kel::structure::Key k_unitTypeActorTargetFilter{"UnitTypeActorTargetFilter"};

    platform::Ref<kel::game::capability::engine::AbilityFactory> m_abilityFactory;
    std::shared_ptr<kel::resource::ResourceLinksListResourceManagerModel> m_abilityModel;
    std::shared_ptr<AbilityDBController> m_dBController;
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    std::string m_file;
};

class TestAbilityDBControllerUnitTest : public kel::testing::UnitTest {
public:
    // Scene data: the view that receives the exported resources.
    void SetPropertyResourceManager(
        kel::resource::engine::PropertyResourceManagerKBehavior* a_view) {
        m_propertyResourceManagerKBehavior = a_view;
    }

    void Init() override;
    // Builds the fixture on a connection of its own.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    void testReadingAbility(kel::testing::TestResult& a_result);

    const kel::structure::Key k_part{"Scope"};
    const kel::structure::Key k_partBarrel{"Barrel"};
    const kel::structure::Key k_partAmmunition{"Ammunition"};
    const kel::structure::Key k_node{"Node"};
    const kel::structure::Key k_actor{"Actor"};
    const kel::structure::Key k_statModifierAbilityModule{"StatModifierAbilityModule"};
    const kel::structure::Key k_destroyNode{"DestroyNode"};
    const kel::structure::Key k_enemyNodeTargetFilter{"EnemyNodeTargetFilter"};
    const kel::structure::Key k_actorEnemyTargetFilter{"ActorEnemyTargetFilter"};

    platform::Ref<kel::resource::engine::PropertyResourceManagerKBehavior>
        m_propertyResourceManagerKBehavior;
    std::string m_file;
};

}  // namespace vandrel::db::testing
