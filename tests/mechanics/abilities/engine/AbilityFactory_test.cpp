// The ability factory: the module class of every module type and target kind, the command of the
// first module's target kind, stats before the modules join the ability, the filter chain, the
// name, the module views with their templates, and the order in which a module finds its
// actions (its own, the ability's, the equipment's), each action initialised once.

#include "mechanics/abilities/engine/AbilityFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/target/EnemyActorTargetFilter.h"
#include "core/basic/KObject.h"
#include "core/basic/PropertyCollection.h"
#include "core/basic/TypeName.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/TemplateResource.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/LaneTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/SelfTargetAbilityBehavior.h"
#include "mechanics/abilities/engine/AbilityFactoryFixture.h"
#include "mechanics/abilities/modules/AbstractRepairAbilityModule.h"
#include "mechanics/abilities/modules/ActorInstantDestroyAbilityModule.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/MeleeCombatAbilityModule.h"
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"
#include "mechanics/abilities/target/AllowAllTargetFilter.h"
#include "mechanics/abilities/target/FriendActorTargetFilter.h"
#include "mechanics/abilities/target/UnitTypeActorTargetFilter.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::capability::Ability;
using kel::game::capability::behavior::LaneTargetAbilityBehavior;
using kel::game::capability::behavior::ModularAbilityBehavior;
using kel::game::capability::behavior::NodeTargetAbilityBehavior;
using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
using kel::game::capability::behavior::SelfTargetAbilityBehavior;
using kel::game::capability::modules::AbilityModulePtr;
using kel::structure::Key;
using mechanicstest::FilterSpec;
using mechanicstest::IntStat;
using mechanicstest::KeyStat;
using mechanicstest::MainStat;
using mechanicstest::ModuleSpec;
namespace modules = kel::game::capability::modules;
namespace target = kel::game::target;

// Target kinds are the keys of the command classes, so the target of a module spec also tells
// which command the factory has to build.
const Key kUnit = OneActorTargetAbilityBehavior::k_type();
const Key kSelf = SelfTargetAbilityBehavior::k_type();
const Key kNode = NodeTargetAbilityBehavior::k_type();
const Key kLane = LaneTargetAbilityBehavior::k_type();
// A module type does not fix the class alone: kProjectile gives FireProjectileAbilityModule with
// kUnit but FireProjectileToNodeAbilityModule with kNode, and kRepair likewise gives
// RepairNodeAbilityModule with kNode.
const Key kProjectile = modules::FireProjectileAbilityModule::k_type();
const Key kMelee = modules::MeleeCombatAbilityModule::k_type();
const Key kModifier = modules::StatModifyingAbilityModule::k_type();
const Key kDestroy = modules::ActorInstantDestroyAbilityModule::k_type();
const Key kRepair = modules::RepairActorAbilityModule::k_type();

// TEST_P forms class names from the suite name, so the namespace-qualified fixture cannot be named
// there directly. The subclass adds nothing of its own.
class AbilityFactoryTest : public mechanicstest::AbilityFactoryTest {};

// Each test runs once per timing, which the fixture's constructor hands to the stub actions.
// Expectations must therefore hold for each timing, and tests that execute an ability wait for its
// completion first.
INSTANTIATE_TEST_SUITE_P(Timings, AbilityFactoryTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)));

// Null when the ability has no behaviour, as with an empty module list, or one of another class.
std::shared_ptr<ModularAbilityBehavior> CommandOf(const Ability& a_ability) {
    return std::dynamic_pointer_cast<ModularAbilityBehavior>(a_ability.Behavior());
}

// typeid on the dereferenced object gives its dynamic class, where the pointer would give just the
// declared type. Null becomes "none", the same word the expectation table uses.
std::string ClassOf(const AbilityModulePtr& a_module) {
    if (a_module == nullptr) {
        return "none";
    }
    const auto& module = *a_module;
    return kel::TypeFullName(typeid(module));
}

// Walks all 20 combinations of four target kinds and five module types. Each cell checks four
// things that have to agree: the command class, the module class, the error in the log and the
// action cost.
TEST_P(AbilityFactoryTest, BuildsTheModuleClassOfEveryModuleTypeAndTargetKindAndNoneElsewhere) {
    const char* const unitModule[] = {
        "KEL.Lib.Game.Capability.Modules.FireProjectileAbilityModule",
        "KEL.Lib.Game.Capability.Modules.MeleeCombatAbilityModule",
        "KEL.Lib.Game.Capability.Modules.StatModifyingAbilityModule",
        "KEL.Lib.Game.Capability.Modules.ActorInstantDestroyAbilityModule",
        "KEL.Lib.Game.Capability.Modules.RepairActorAbilityModule"};
    const struct {
        Key target;
        std::string command;
        std::vector<std::string> classes;  // by module type, in the order of kTypes
    } cases[] = {
        {kUnit,
         "KEL.Lib.Game.Capability.Behavior.OneActorTargetAbilityBehavior",
         {unitModule[0], unitModule[1], unitModule[2], unitModule[3], unitModule[4]}},
        {kSelf,
         "KEL.Lib.Game.Capability.Behavior.SelfTargetAbilityBehavior",
         {"none", unitModule[1], unitModule[2], unitModule[3], unitModule[4]}},
        {kNode,
         "KEL.Lib.Game.Capability.Behavior.NodeTargetAbilityBehavior",
         {"KEL.Lib.Game.Capability.Modules.FireProjectileToNodeAbilityModule", unitModule[1],
          "KEL.Lib.Game.Capability.Modules.StatModifyingToNodeAbilityModule", unitModule[3],
          "KEL.Lib.Game.Capability.Modules.RepairNodeAbilityModule"}},
        {kLane,
         "KEL.Lib.Game.Capability.Behavior.LaneTargetAbilityBehavior",
         {"none", unitModule[1], "none", unitModule[3], "none"}},
    };
    // The order must match the classes lists above, which are read by the same index.
    const Key types[] = {kProjectile, kMelee, kModifier, kDestroy, kRepair};
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < std::size(types); ++i) {
            SCOPED_TRACE(c.target.FullPath() + " x " + types[i].FullPath());
            // Cleared per cell, so that the count below covers this one Create call.
            testsupport::ClearEngineLog();
            // The single stat, Action 1, serves as a probe: the cost shows whether the module's
            // stats reached the ability.
            const auto ability =
                Create(Entry("Kit", {{"Effect", types[i], c.target, {IntStat("Action", 1)}, {}}}));
            // A combination without a module class still gives an ability with its command; just
            // the module list stays empty. For kSelf with kProjectile that means "none", one
            // logged error and cost 0, while kSelf with kMelee gives MeleeCombatAbilityModule, no
            // error and cost 1.
            ASSERT_NE(ability, nullptr);
            const auto command = CommandOf(*ability);
            ASSERT_NE(command, nullptr);
            const auto& behavior = *command;
            EXPECT_EQ(kel::TypeFullName(typeid(behavior)), c.command);
            const std::string made =
                command->Modules().empty() ? "none" : ClassOf(command->Modules().front());
            EXPECT_EQ(made, c.classes[i]);
            EXPECT_EQ(testsupport::EngineLogCount("Ability Kit has no module class for " +
                                                  types[i].FullPath() + " with target type " +
                                                  c.target.FullPath()),
                      made == "none" ? 1U : 0U);
            EXPECT_EQ(ability->ActionCost(), made == "none" ? 0 : 1)
                << "the stats join the ability with the module";
        }
    }
    // A type that is not in the table at all, asked directly of CreateModule with a valid target
    // kind, gives null as well.
    EXPECT_EQ(ClassOf(kel::game::capability::engine::AbilityFactory::CreateModule(
                  Key("TeleportAbilityModule"), kUnit, Key("X"))),
              "none");
}

// Two modules with different kinds and overlapping stats show which values win, which add up and
// which are clamped.
TEST_P(AbilityFactoryTest, TakesTheTargetKindOfTheFirstModuleAndAddsStatsBeforeTheModules) {
    // The second module names another kind; it is built for the first module's kind.
    const auto ability = Create(Entry(
        "Kit",
        {{"Barrage", kProjectile, kNode, {IntStat("Action", 1), IntStat("Range", 3)}, {}},
         {"Mend",
          kRepair,
          kUnit,
          {IntStat("Action", 2), IntStat("RadCost", 5), IntStat("Range", 5), IntStat("Armor", 1)},
          {}}}));
    ASSERT_NE(ability, nullptr);
    const auto command = CommandOf(*ability);
    ASSERT_NE(std::dynamic_pointer_cast<NodeTargetAbilityBehavior>(command), nullptr);
    ASSERT_EQ(command->Modules().size(), 2U);
    // Built for its own kind, kUnit, "Mend" would have been a RepairActorAbilityModule.
    EXPECT_EQ(ClassOf(command->Modules()[1]),
              "KEL.Lib.Game.Capability.Modules.RepairNodeAbilityModule");
    // Action adds up over the modules, 1 + 2 = 3, and RadCost 5 comes from "Mend" alone. Range
    // does not add up: 3 from "Barrage" stands, and the 5 of "Mend" does not raise it.
    EXPECT_EQ(ability->ActionCost(), 3);
    EXPECT_EQ(ability->RadCost(), 5);
    EXPECT_EQ(ability->Range(), 3) << "the later range was clamped, so the stats were there";
    EXPECT_EQ(ability->ConfigId(), Key("Kit"));
}

TEST_P(AbilityFactoryTest, EntriesWithoutModulesOrWithAnUnknownTargetKind) {
    // No "AbilityModule" at all: no ability.
    auto entry = Entry("Bare", {});
    {
        // Built by hand because Entry writes the "AbilityModule" property even for an empty list.
        // Both resources of the ability exist here but hold no properties, so the missing property
        // is what makes Create return null.
        auto links = kel::basic::KObject::Make<kel::resource::ResourceLinks>(Key("None"));
        const auto& kinds = kel::resource::Keys::Entry();
        links->InsertResource(std::make_shared<kel::resource::PropertyResource>(
            kel::resource::MakeResourceId(kinds.Parameter, Key("None")),
            kel::basic::PropertyCollection()));
        links->InsertResource(std::make_shared<kel::resource::PropertyResource>(
            kel::resource::MakeResourceId(kinds.Stat, Key("None")),
            kel::basic::PropertyCollection()));
        EXPECT_EQ(Create(links), nullptr);
    }
    // An empty list: an ability without command, allowing all, without name.
    const auto empty = Create(entry);
    ASSERT_NE(empty, nullptr);
    // The command is chosen by the first module's target kind, so without a module there is none.
    // Callers of such an ability have to expect a null behaviour.
    EXPECT_EQ(empty->Behavior(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<target::AllowAllTargetFilter>(empty->TargetFilter()),
              nullptr);
    EXPECT_EQ(empty->Name(), "");
    // A first module of no known target kind refuses the ability.
    testsupport::ClearEngineLog();
    // An unknown target kind is stricter than an unmatched module class: no command can be chosen,
    // so the whole ability is refused instead of being made with fewer modules.
    EXPECT_EQ(Create(Entry("Odd", {{"Effect",
                                    kProjectile,
                                    Key("TunnelTargetAbilityBehavior"),
                                    {IntStat("Damage", 1)},
                                    {}}})),
              nullptr);
    EXPECT_EQ(testsupport::EngineLogCount(
                  "Ability Odd has unknown target type TunnelTargetAbilityBehavior"),
              1U);
}

TEST_P(AbilityFactoryTest, ChainsTheFiltersOfTheModulesFirstInnermost) {
    // These are ids, separate from the filter types given in the specs below. Messages show the
    // path without the number, so the id with 13 is logged as "Auto.EnemyActorTargetFilter".
    const Key friendId("FriendActorTargetFilter", 11U, Key("Auto"));
    const Key unitTypeId("UnitTypeActorTargetFilter", 12U, Key("Auto"));
    const Key missingId("EnemyActorTargetFilter", 13U, Key("Auto"));
    const Key otherId("ShieldTargetFilter", 14U, Key("Auto"));
    testsupport::ClearEngineLog();
    // "Mark" comes first and brings a friend filter and one of an unknown type; "Missile" comes
    // second with a unit-type filter. The order of the modules decides the nesting of the chain.
    auto entry =
        Entry("Kit", {{"Mark",
                       kModifier,
                       kUnit,
                       {IntStat("Round", 1)},
                       {{friendId, target::FriendActorTargetFilter::k_type(), std::nullopt},
                        {otherId, Key("ShieldTargetFilter"), std::nullopt}}},
                      {"Missile",
                       kProjectile,
                       kUnit,
                       {IntStat("Damage", 1)},
                       {{unitTypeId, target::UnitTypeActorTargetFilter::k_type(),
                         std::vector<Key>{Key("Vuzu.Bestia")}}}}});
    // A filter id the modules name but the entry lacks.
    const auto& kinds = kel::resource::Keys::Entry();
    // Entry writes resources for each filter it is given, so a dangling id can only be put into
    // the list afterwards. The resource found is the entry's own, and the changed list is
    // therefore what Create reads.
    auto missileParameters = std::dynamic_pointer_cast<kel::resource::PropertyResource>(
        entry->FindResource(kinds.Parameter, Key("Missile")));
    ASSERT_NE(missileParameters, nullptr);
    missileParameters->Properties()
        .Property<std::vector<Key>>(kel::game::capability::Keys::Types().TargetFilter)
        ->SetValue({unitTypeId, missingId});
    // The dangling id costs one logged error and its own link, not the ability.
    const auto ability = Create(entry);
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(
        testsupport::EngineLogCount("Filter Auto.EnemyActorTargetFilter cannot be found in Kit"),
        1U);
    // Execute-time module filters stand in front once the ability is owned; before, the chain
    // is the factory's: unit type decorating friend, the unknown type skipped.
    const auto head =
        std::dynamic_pointer_cast<target::UnitTypeActorTargetFilter>(ability->TargetFilter());
    ASSERT_NE(head, nullptr);
    // Each further filter wraps the chain so far: the friend filter of "Mark" is made first and
    // ends up inside, then the unit-type filter of "Missile" goes around it and becomes the head.
    EXPECT_EQ(head->AllowedUnitTypes(), std::vector<Key>{Key("Vuzu.Bestia")});
    EXPECT_NE(std::dynamic_pointer_cast<target::FriendActorTargetFilter>(head->Decorated()),
              nullptr);
    // The chain ends after two links, so neither the unknown type nor the missing id left one
    // behind.
    EXPECT_EQ(head->Decorated()->Decorated(), nullptr);

    // No filter: allow-all. A unit-type filter without its types allows no unit.
    const auto open = Create(Entry("Open", {{"Missile", kProjectile, kUnit, {}, {}}}));
    ASSERT_NE(open, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<target::AllowAllTargetFilter>(open->TargetFilter()),
              nullptr);
    const auto closed = Create(Entry(
        "Closed", {{"Missile",
                    kProjectile,
                    kUnit,
                    {},
                    {{unitTypeId, target::UnitTypeActorTargetFilter::k_type(), std::nullopt}}}}));
    ASSERT_NE(closed, nullptr);
    // The log was last cleared at the start of the test. The count still holds because the text
    // names the entry "Closed", which the earlier entries do not share.
    EXPECT_EQ(testsupport::EngineLogCount(
                  "Filter Auto.UnitTypeActorTargetFilter has no UnitType in Closed"),
              1U);
    // A real unit is needed to ask the filter. With no allowed types, its own type cannot match.
    const auto unit = LiveUnit("P1.0", m_side1, 1, 2, 0);
    EXPECT_FALSE(closed->TargetFilter()->Allow(unit.get()));
}

// The name depends on the MainStat flag first and on "Sprite" second. In the generated name, the
// target kind gives "Unit" and the projectile gives "FireProjectile", translated to "Fire", hence
// "Unit Fire".
TEST_P(AbilityFactoryTest, NamesTheAbilityAfterItsMainModule) {
    const struct {
        const char* label;
        std::vector<ModuleSpec> modules;
        std::string name;
        // Expected count of the message about several main modules. It is an error in the log
        // only; the ability is made all the same.
        std::size_t multipleErrors;
    } cases[] = {
        {"main with a sprite: the module's translation",
         {{"Missile", kProjectile, kUnit, {MainStat(), KeyStat("Sprite", "Card.Missile")}, {}}},
         "Missile strike",
         0},
        {"main without a sprite: the generated name",
         {{"Missile", kProjectile, kUnit, {MainStat(), IntStat("Damage", 1)}, {}}},
         "Unit Fire",
         0},
        {"no main module: empty",
         {{"Missile", kProjectile, kUnit, {IntStat("Damage", 1)}, {}}},
         "",
         0},
        {"two main modules: the later one",
         {{"Booster", kModifier, kUnit, {MainStat(), KeyStat("Sprite", "Card.Boost")}, {}},
          {"Missile", kProjectile, kUnit, {MainStat(), KeyStat("Sprite", "Card.Missile")}, {}}},
         "Missile strike",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::ClearEngineLog();
        const auto ability = Create(Entry("Kit", c.modules));
        ASSERT_NE(ability, nullptr);
        EXPECT_EQ(ability->Name(), c.name);
        // The message names the earlier main module first and the one that replaces it second, so
        // the order of the modules in the case matters.
        EXPECT_EQ(testsupport::EngineLogCount("Multiple main modules defined Booster and Missile"),
                  c.multipleErrors);
        // The later main module also gives the command its id, so name and id stay in step:
        // "Booster" is dropped for both.
        if (c.multipleErrors > 0) {
            EXPECT_EQ(CommandOf(*ability)->Id(), Key("Missile"));
        }
    }
}

// A module gets a view through its "Prefab" stat, whose value has to match the category of a
// template in the entry. The first half has such a template, the second half names it but leaves
// it out.
TEST_P(AbilityFactoryTest, MakesAModuleViewPerModuleTemplateAndLogsAMissingOne) {
    const auto ability =
        Create(Entry("Kit", {{"Missile",
                              kProjectile,
                              kUnit,
                              {IntStat("Damage", 1), KeyStat("Prefab", "MissileView")},
                              {}},
                             {"Mark", kModifier, kUnit, {IntStat("Round", 1)}, {}}}));
    ASSERT_NE(ability, nullptr);
    auto* view = ViewOf(*ability);
    ASSERT_NE(view, nullptr);
    // Views are not parallel to the command's modules: here there are two modules and one view, so
    // an index into one list cannot be used for the other.
    ASSERT_EQ(view->Modules().size(), 1U) << "only the module with a template key";
    // Compares pointers: the view holds the very module of the command, not a second one built
    // from the same entry.
    EXPECT_EQ(view->Modules()[0]->Module(), CommandOf(*ability)->Modules()[0]);
    // Two links are checked, the one between the behaviours and the one between their scene
    // objects, since setting one does not show that the other is set.
    EXPECT_EQ(view->Modules()[0]->Parent(), view);
    EXPECT_EQ(view->Modules()[0]->Object().Parent(), &view->Object());

    testsupport::ClearEngineLog();
    const auto bare = Create(Entry("Bare",
                                   {{"Missile",
                                     kProjectile,
                                     kUnit,
                                     {IntStat("Damage", 1), KeyStat("Prefab", "MissileView")},
                                     {}}},
                                   /*a_moduleTemplate=*/false));
    ASSERT_NE(bare, nullptr);
    // A missing module template is reported with the configuration and the wanted key, but neither
    // the ability nor its own view is lost.
    EXPECT_EQ(testsupport::EngineLogCount("Cant find Resource in Bare for MissileView"), 1U);
    ASSERT_NE(ViewOf(*bare), nullptr);
    EXPECT_TRUE(ViewOf(*bare)->Modules().empty());
    // The module still executes (with the ability's own actions only).
    const auto owner = LiveUnit("P0.0", m_side0, 1, 0, 0);
    const auto enemy = LiveUnit("P1.0", m_side1, 1, 1, 0);
    // The ability needs an owner before it can be aimed and executed, and the counter has to be
    // attached before Execute, or a completion within that call would be missed.
    EXPECT_TRUE(owner->AddAbility(bare));
    ASSERT_TRUE(Aim(*bare, enemy));
    const auto counter = Follow(*bare);
    EXPECT_TRUE(bare->Execute());
    ASSERT_TRUE(Completes(*counter));
    // The damage of 1 takes the unit's armour from 2 to 1. It arrives through the
    // DamageStubKBehavior of the ability template, as there is no module view to supply an action.
    EXPECT_EQ(enemy->Armor(), 1);
}

// The factory needs a ModularAbilityKBehavior on the ability template; a template that carries
// another view class is refused with null.
TEST_P(AbilityFactoryTest, AnAbilityTemplateOfAnotherViewGivesNoAbility) {
    // Changed after Init, so the key is looked at when an ability is created. It affects this test
    // alone, because each test has its own factory.
    m_factory->SetResourceKey(Key("OtherPrefab", Key("Prefab")));
    auto entry = Entry("Kit", {{"Missile", kProjectile, kUnit, {}, {}}});
    // The resource must stand under the same kind as the key just set. Entry has also inserted the
    // usual template, but under AbilityTemplate, where the factory no longer looks.
    entry->InsertResource(std::make_shared<kel::resource::TemplateResource>(
        kel::resource::MakeResourceId(Key("OtherPrefab", Key("Prefab")), Key("Ability")),
        AddTemplate("PlainAbilityView", [](platform::SceneObject& a_root) {
            // The one difference from the shared template that matters here: AbilityKBehavior in
            // place of ModularAbilityKBehavior. The template itself is found, so the null below
            // comes from its view and not from a missing resource.
            a_root.AddBehavior<kel::game::capability::engine::AbilityKBehavior>();
        })));
    EXPECT_EQ(Create(entry), nullptr);
}

}  // namespace
