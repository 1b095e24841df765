// The ability factory over the ability grid of the tests' own content database
// (support/content/DB/UnitsParts.sql) as the readers give it: every module type x target kind
// cell gives its module class, or none with the factory's error, with the filter chain, costs
// and name the content gives it; and the two-module barrage plays both modules on a unit, the
// damage of the first kept by the second.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/EquipmentConfigurationDB.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/TypeName.h"
#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/AssetResource.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/TemplateResource.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/db/AbilityConfigurationDB.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksDBController.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksListModel.h"
#include "mechanics/abilities/db/AbilityResourceLinksListModel.h"
#include "mechanics/abilities/db/TargetFilterResourceLinksDBController.h"
#include "mechanics/abilities/engine/AbilityFactoryFixture.h"
#include "mechanics/abilities/target/UnitTypeActorTargetFilter.h"
#include "mechanics/actions/ControllerOf.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::game::capability::Ability;
using kel::game::capability::behavior::ModularAbilityBehavior;
using kel::game::unit::ActorPtr;
using kel::resource::ResourceLinksPtr;
using kel::structure::Key;
using Texts = std::vector<std::string>;
namespace db = kel::game::capability::db;

// The last part of a class's full name (a registered name or the C++ one).
std::string ClassName(const std::string& a_fullName) {
    return a_fullName.substr(a_fullName.find_last_of(".:") + 1);
}

// The filter chain from the head inwards, "UnitTypeActorTargetFilter(Vuzu.Trooper) >
// EnemyActorTargetFilter"; "none" without a chain.
std::string ChainOf(const std::shared_ptr<kel::game::target::ActorTargetFilter>& a_head) {
    std::string text;
    for (auto filter = a_head; filter != nullptr; filter = filter->Decorated()) {
        const kel::game::target::ActorTargetFilter& link = *filter;
        text += (text.empty() ? "" : " > ") + ClassName(kel::TypeFullName(typeid(link)));
        if (const auto* unitTypes =
                dynamic_cast<const kel::game::target::UnitTypeActorTargetFilter*>(filter.get())) {
            std::string types;
            for (const Key& type : unitTypes->AllowedUnitTypes()) {
                types += (types.empty() ? "" : ", ") + type.FullPath();
            }
            text += "(" + types + ")";
        }
    }
    return text.empty() ? "none" : text;
}

class AbilityContentTest : public mechanicstest::AbilityFactoryTest {
protected:
    // The fixture image, read as the crafting controller reads it; each ability entry gets the
    // shared ability template, and the module template the content names ("Module.Projectile")
    // stands in the asset catalogue and is loaded into the entries.
    AbilityContentTest() {
        AddModuleTemplate("Module.Projectile.AbilityModulePrefab");
        const std::string path = datatest::DataPath("UnitsParts.db");
        std::filesystem::copy_file(VANDREL_FIXTURE_UNITS_PARTS_IMAGE, path,
                                   std::filesystem::copy_options::overwrite_existing);
        const auto database = std::make_shared<kel::db::sqlite::SqliteDatabase>(path);
        m_equipment = std::make_shared<kel::game::crafting::EquipmentConfigurationDB>(database);
        m_abilities = KObject::Make<db::AbilityResourceLinksListModel>(
            std::make_shared<db::AbilityConfigurationDB>(database, m_equipment),
            KObject::Make<db::AbilityModuleResourceLinksListModel>(
                std::make_shared<db::AbilityModuleResourceLinksDBController>(database),
                std::make_shared<db::TargetFilterResourceLinksDBController>(database)));
        std::vector<std::shared_ptr<kel::resource::AssetResource<platform::Template>>> assets;
        for (const ResourceLinksPtr& entry : m_abilities->Values()) {
            entry->InsertResource(std::make_shared<kel::resource::TemplateResource>(
                kel::resource::MakeResourceId(kel::resource::Keys::Template().AbilityTemplate,
                                              kel::game::capability::Keys::Tables().Ability),
                m_abilityTemplate));
            for (const auto& id : entry->Links()) {
                if (auto asset =
                        std::dynamic_pointer_cast<kel::resource::AssetResource<platform::Template>>(
                            entry->FindResource(id->Id(), id->Category()))) {
                    asset->Load();
                    assets.push_back(std::move(asset));
                }
            }
        }
        EXPECT_FALSE(assets.empty());
        EXPECT_TRUE(StepUntil(
            [&assets] {
                for (const auto& asset : assets) {
                    if (asset->Object() == nullptr) {
                        return false;
                    }
                }
                return true;
            },
            10));
    }

    // The ability entry of the equipment configuration; none when there is none.
    [[nodiscard]] ResourceLinksPtr EntryOf(std::uint32_t a_configuration) const {
        for (const ResourceLinksPtr& entry : m_abilities->Values()) {
            if (entry->Category().Hash() == a_configuration) {
                return entry;
            }
        }
        return nullptr;
    }
    // The module keys of the entry's "AbilityModule" list.
    [[nodiscard]] static Texts ModulesOf(const ResourceLinksPtr& a_entry) {
        const auto parameters = std::dynamic_pointer_cast<kel::resource::PropertyResource>(
            a_entry->FindResource(kel::resource::Keys::Entry().Parameter, a_entry->Category()));
        Texts modules;
        if (parameters == nullptr) {
            return modules;
        }
        const auto list = kel::basic::TypedProperty<std::vector<Key>>(
            parameters->Properties().Property(kel::game::capability::Keys::Types().AbilityModule));
        for (const Key& module : list != nullptr ? list->Value() : std::vector<Key>{}) {
            modules.push_back(module.FullPath());
        }
        return modules;
    }
    [[nodiscard]] static std::shared_ptr<ModularAbilityBehavior> CommandOf(
        const Ability& a_ability) {
        return std::dynamic_pointer_cast<ModularAbilityBehavior>(a_ability.Behavior());
    }
    // The class names of the command's modules, in order.
    [[nodiscard]] static Texts ClassesOf(const ModularAbilityBehavior& a_command) {
        Texts classes;
        for (const auto& module : a_command.Modules()) {
            const auto& held = *module;
            classes.push_back(ClassName(kel::TypeFullName(typeid(held))));
        }
        return classes;
    }

    std::shared_ptr<kel::game::crafting::EquipmentConfigurationDB> m_equipment;
    std::shared_ptr<db::AbilityResourceLinksListModel> m_abilities;
};

INSTANTIATE_TEST_SUITE_P(Timings, AbilityContentTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)));

TEST_P(AbilityContentTest, EveryModuleTypeAndTargetKindOfTheContentGivesItsClassOrNone) {
    ASSERT_EQ(m_abilities->Values().size(), 21U) << "the 20 cells and the barrage";
    // Configuration N = 4 x type position + kind position: types Projectile, Melee, Modify,
    // Destroy, Repair; kinds Unit, Self, Node, Lane. Every module is main and has no "Sprite",
    // so the names are generated (words the fixture does not translate stay keys; an ability of
    // the owner kind has none, and only a projectile at a unit adds "Fire").
    const char* const types[] = {"Projectile", "Melee", "Modify", "Destroy", "Repair"};
    const char* const kinds[] = {"Unit", "Self", "Node", "Lane"};
    const struct {
        const char* module;  // the class, or none
        const char* chain;
        int action;
        int radCost;
        const char* name;
    } cells[5][4] = {
        {{"FireProjectileAbilityModule", "EnemyActorTargetFilter", 1, 2, "Unit Fire"},
         {nullptr, "AllowAllTargetFilter", 0, 0, ""},
         {"FireProjectileToNodeAbilityModule", "AllowAllTargetFilter", 1, 2, "Node"},
         {nullptr, "AllowAllTargetFilter", 0, 0, ""}},
        {{"MeleeCombatAbilityModule", "EnemyActorTargetFilter", 1, 0, "Unit"},
         {"MeleeCombatAbilityModule", "AllowAllTargetFilter", 1, 0, ""},
         {"MeleeCombatAbilityModule", "AllowAllTargetFilter", 1, 0, "Node"},
         {"MeleeCombatAbilityModule", "AllowAllTargetFilter", 1, 0, "Lane"}},
        {{"StatModifyingAbilityModule", "FriendActorTargetFilter", 1, 1,
          "Unit Damage Increase.Low"},
         {"StatModifyingAbilityModule", "AllowAllTargetFilter", 1, 1, ""},
         {"StatModifyingToNodeAbilityModule", "AllowAllTargetFilter", 1, 1, "Node"},
         {nullptr, "AllowAllTargetFilter", 0, 0, ""}},
        {{"ActorInstantDestroyAbilityModule",
          "UnitTypeActorTargetFilter(Vuzu.Trooper) > EnemyActorTargetFilter", 2, 5, "Unit"},
         {"ActorInstantDestroyAbilityModule", "AllowAllTargetFilter", 2, 5, ""},
         {"ActorInstantDestroyAbilityModule", "AllowAllTargetFilter", 2, 5, "Node"},
         {"ActorInstantDestroyAbilityModule", "AllowAllTargetFilter", 2, 5, "Lane"}},
        {{"RepairActorAbilityModule", "FriendActorTargetFilter", 1, 0, "Unit"},
         {"RepairActorAbilityModule", "AllowAllTargetFilter", 1, 0, ""},
         {"RepairNodeAbilityModule", "AllowAllTargetFilter", 1, 0, "Node"},
         {nullptr, "AllowAllTargetFilter", 0, 0, ""}},
    };
    const char* const typeKeys[] = {"FireProjectileAbilityModule", "MeleeCombatAbilityModule",
                                    "StatModifyingAbilityModule",
                                    "ActorInstantDestroyAbilityModule", "RepairAbilityModule"};
    const char* const commands[] = {"OneActorTargetAbilityBehavior", "SelfTargetAbilityBehavior",
                                    "NodeTargetAbilityBehavior", "LaneTargetAbilityBehavior"};
    for (std::uint32_t t = 0; t < 5; ++t) {
        for (std::uint32_t k = 0; k < 4; ++k) {
            const auto& cell = cells[t][k];
            const std::string module = std::string("Module.") + types[t] + "." + kinds[k];
            SCOPED_TRACE(module);
            const ResourceLinksPtr entry = EntryOf(t * 4 + k + 1);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(ModulesOf(entry), Texts{module});
            testsupport::ClearEngineLog();
            const auto ability = Create(entry);
            ASSERT_NE(ability, nullptr);
            const auto command = CommandOf(*ability);
            ASSERT_NE(command, nullptr);
            const ModularAbilityBehavior& made = *command;
            EXPECT_EQ(ClassName(kel::TypeFullName(typeid(made))), commands[k]);
            EXPECT_EQ(ClassesOf(*command), cell.module != nullptr ? Texts{cell.module} : Texts{});
            EXPECT_EQ(testsupport::EngineLogCount("Ability " + entry->Category().FullPath() +
                                                  " has no module class for " + typeKeys[t] +
                                                  " with target type " + commands[k]),
                      cell.module != nullptr ? 0U : 1U);
            EXPECT_EQ(ChainOf(ability->TargetFilter()), cell.chain);
            EXPECT_EQ(ability->ActionCost(), cell.action);
            EXPECT_EQ(ability->RadCost(), cell.radCost);
            EXPECT_EQ(ability->Name(), cell.name);
            EXPECT_EQ(ViewOf(*ability) != nullptr && ViewOf(*ability)->Modules().size() == 1U,
                      t == 0 && cell.module != nullptr)
                << "the projectiles get the view of their template";
        }
    }
}

TEST_P(AbilityContentTest, TheBarrageKeepsTheShellsDamageWhenItsSecondModuleMends) {
    const ResourceLinksPtr entry = EntryOf(21);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(ModulesOf(entry), (Texts{"Module.Barrage.Shell", "Module.Barrage.Mend"}));
    const ActorPtr owner = Gunner("P0.0", m_side0, 1, 0, 0);
    const ActorPtr enemy = LiveUnit("P1.0", m_side1, 1, 1, 0);
    ASSERT_TRUE(enemy->AddStatSet(battlefieldtest::IntStatSet("Padding", {{"Armor", 3}})));
    ASSERT_EQ(enemy->Armor(), 5);
    // The gun is mounted as the barrage's configuration of the content.
    ASSERT_FALSE(owner->Equipments().empty());
    for (const auto& configuration : m_equipment->EquipmentConfigurations()) {
        if (configuration->ConfigId() == entry->Category()) {
            owner->Equipments().front()->SetConfiguration(configuration);
        }
    }
    ASSERT_NE(owner->Equipments().front()->Configuration(), nullptr);

    testsupport::ClearEngineLog();
    const auto ability = Create(entry);
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(testsupport::EngineLogCount("Multiple main modules defined"), 0U);
    const auto command = CommandOf(*ability);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(ClassesOf(*command),
              (Texts{"FireProjectileToNodeAbilityModule", "RepairNodeAbilityModule"}));
    EXPECT_EQ(ability->Name(), "Node");
    EXPECT_EQ(ability->ActionCost(), 1);
    EXPECT_EQ(ability->RadCost(), 2);
    ASSERT_TRUE(owner->AddAbility(ability));
    auto* controller = kel::game::actionsystem::ControllerOf(owner.get());
    ASSERT_NE(controller, nullptr);
    controller->AddAbility(ViewOf(*ability));

    ASSERT_TRUE(Aim(*ability, Map().NodeAt(1, 1)));
    const auto counter = Follow(*ability);
    EXPECT_TRUE(ability->Execute());
    // Both modules' steps stand in the sequence, the shell's first. The mend has no view, so
    // it finds no effect action and queues its repair alone.
    EXPECT_EQ(
        Entries(*ability),
        (Texts{"Action.StartWeaponAttack@Lane1.Node1", "Ability.Action.WeaponAttack@Lane1.Node1",
               "Module.Barrage.Shell@P1.0", "P1.0", "Module.Barrage.Mend@P1.0"}));
    EXPECT_EQ(enemy->Armor(), Delayed() ? 5 : 4);
    ASSERT_TRUE(Completes(*counter));
    EXPECT_EQ(enemy->Armor(), 4) << "damaged by 2, then mended by 1";
    EXPECT_TRUE(enemy->HasDamage());
}

}  // namespace
