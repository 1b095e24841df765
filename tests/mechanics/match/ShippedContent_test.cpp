// The shipped content in the match scene: every shipped deck holds its faction's four unit
// types with the hero's design first and finds every design's equipment and abilities; and
// every ability of the content is made by the mechanics' ability factory on the unit of its
// design and, used through the input system's PerformAbility in the match scene, does what its
// modules do (damage, destruction, repair, a modifier), with instant and with delayed actions.
// Together they cover every module type and every target kind of the content.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/TypeName.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/behavior/LaneTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/SelfTargetAbilityBehavior.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "mechanics/support/MatchFixture.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::StubTiming;
using kel::game::capability::Ability;
using kel::game::configuration::UnitConfigurationPtr;
using kel::game::unit::ActorPtr;
using kel::structure::Key;
namespace behavior = kel::game::capability::behavior;

// The last part of a class's full name.
std::string ClassName(const std::string& a_fullName) {
    return a_fullName.substr(a_fullName.find_last_of(".:") + 1);
}

bool Contains(const std::string& a_text, const char* a_part) {
    return a_text.find(a_part) != std::string::npos;
}

class ShippedDecksTest : public matchtest::MatchTest {};

TEST_F(ShippedDecksTest, EveryDeckHoldsItsFactionsUnitTypesAndFindsEveryDesignsParts) {
    const auto decks = Scene().Decks();
    ASSERT_EQ(decks.size(), 4U);
    std::set<std::string> factions;
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck->ConfigName());
        const Key faction = Scene().DeckFaction(*deck);
        factions.insert(faction.FullPath());
        const auto& designs = deck->UnitConfigurations();
        ASSERT_EQ(designs.size(), 4U);
        std::set<std::string> types;
        for (const UnitConfigurationPtr& design : designs) {
            types.insert(design->UnitTypeId().FullPath());
            EXPECT_EQ(design->UnitTypeId().FullPath().rfind(faction.FullPath() + ".", 0), 0U);
            EXPECT_EQ(design->EquipmentTableIds().Count(), design->EquipmentsIds().Count());
            EXPECT_FALSE(design->AbilityIds().empty()) << design->ConfigName();
            EXPECT_EQ(design->AbilityTableIds().size(), design->AbilityIds().size());
        }
        EXPECT_EQ(types.size(), 4U) << "one design per unit type";
        const std::string hero = designs.front()->UnitTypeId().FullPath();
        EXPECT_TRUE(hero == "Council.Gladius" || hero == "Vuzu.Armatus") << hero;
    }
    EXPECT_EQ(factions, (std::set<std::string>{"Council", "Vuzu"}));
    EXPECT_FALSE(testsupport::EngineLogContains("cannot be found"));
    EXPECT_FALSE(testsupport::EngineLogContains("can not be found"));
}

// Every design of both factions' decks is built with its equipment in every slot it names and
// with its abilities, also when it is loaded under the id of the unit loaded just before (ids
// repeat from match to match), without a warning of a part or an ability left out.
TEST_F(ShippedDecksTest, EveryDesignIsBuiltWithItsEquipmentAndAbilitiesUnderAnyId) {
    std::set<std::string> built;
    for (const auto& deck : Scene().Decks()) {
        for (const UnitConfigurationPtr& design : deck->UnitConfigurations()) {
            SCOPED_TRACE(deck->ConfigName() + ": " + design->ConfigName());
            std::vector<ActorPtr> units;
            for (int copy = 0; copy < 2; ++copy) {
                const ActorPtr unit = Loader()->Create(Key("Unit"), design);
                ASSERT_NE(unit, nullptr);
                units.push_back(unit);
                std::set<std::string> mounted;
                for (const auto& equipment : unit->Equipments()) {
                    mounted.insert(equipment->Resources()->Category().FullPath());
                }
                std::set<std::string> named;
                for (const auto& [slot, equipment] : design->EquipmentsIds()) {
                    named.insert(equipment.FullPath());
                    EXPECT_NE(unit->Slot(slot), nullptr) << equipment.FullPath();
                }
                EXPECT_EQ(mounted, named);
                EXPECT_EQ(unit->Abilities().size(), design->AbilityIds().size());
            }
            EXPECT_NE(units[0], units[1]) << "a new actor for each load";
            for (const ActorPtr& unit : units) {
                Loader()->Destroy(unit);
            }
            built.insert(design->UnitTypeId().FullPath());
        }
    }
    EXPECT_EQ(built.size(), 8U) << "every unit type of both factions";
    EXPECT_FALSE(testsupport::EngineLogContains("cant Mount part"));
    EXPECT_FALSE(testsupport::EngineLogContains("UnitLoader cannot add ability"));
}

// One ability of the content, by its equipment configuration id, with a timing.
struct AbilityCase {
    std::uint32_t configuration;
    StubTiming timing;
};

class ShippedAbilityTest : public matchtest::MatchTest,
                           public ::testing::WithParamInterface<AbilityCase> {
protected:
    ShippedAbilityTest() : MatchTest(GetParam().timing) {}

    // The design of a shipped deck that carries the ability, with its faction; none without.
    [[nodiscard]] std::pair<UnitConfigurationPtr, Key> DesignOf(const Key& a_ability) const {
        for (const auto& deck : Scene().Decks()) {
            for (const UnitConfigurationPtr& design : deck->UnitConfigurations()) {
                const auto& ids = design->AbilityIds();
                if (std::find(ids.begin(), ids.end(), a_ability) != ids.end()) {
                    return {design, Scene().DeckFaction(*deck)};
                }
            }
        }
        return {nullptr, Key()};
    }
    // A side of the faction for the player, its hero built and placed.
    kel::game::input::ActionInputSystemPtr Side(int a_player, const Key& a_faction) {
        auto input = kel::game::input::ActionInputSystemFactory::Create(
            Scene().SideConfiguration(a_player, kel::game::unit::Keys::Player().HumanPlayerType,
                                      kel::match::MatchSide{a_faction, 0, {}}),
            &Map().Level(), Loader(), 300);
        input->BuildHero();
        EXPECT_NE(input->Player()->Hero(), nullptr);
        return input;
    }
    // A unit of the design for the side, in the slot.
    ActorPtr Place(const kel::game::unit::FactionPtr& a_side, const UnitConfigurationPtr& a_design,
                   int a_lane, int a_node, int a_slot) {
        const ActorPtr unit = a_design->UnitTypeId() == a_side->Configuration()->HeroUnitType()
                                  ? a_side->Hero()
                                  : a_side->BuildUnit(a_design->ConfigId());
        EXPECT_NE(unit, nullptr) << a_design->ConfigName();
        if (unit != nullptr) {
            EXPECT_TRUE(unit->Move(Map().SlotAt(a_lane, a_node, a_slot)));
        }
        return unit;
    }
};

TEST_P(ShippedAbilityTest, IsMadeByTheAbilityFactoryAndPlaysThroughPerformAbility) {
    const Key id(std::to_string(GetParam().configuration), GetParam().configuration);
    const auto [design, faction] = DesignOf(id);
    ASSERT_NE(design, nullptr) << "a design carries every ability of the content";
    const Key other(faction == Key("Council") ? "Vuzu" : "Council");
    auto own = Side(0, faction);
    auto enemy = Side(1, other);

    // The owner, a damaged friend beside it, and the enemy's units one node ahead.
    const ActorPtr owner = Place(own->Player(), design, 1, 1, 0);
    ASSERT_NE(owner, nullptr);
    const auto& ownDesigns = own->Player()->Configuration()->UnitConfigurations();
    const ActorPtr friendUnit =
        Place(own->Player(), ownDesigns[design == ownDesigns[1] ? 2 : 1], 1, 1, 1);
    std::vector<ActorPtr> enemies;
    const auto& enemyDesigns = enemy->Player()->Configuration()->UnitConfigurations();
    for (std::size_t i = 1; i < enemyDesigns.size(); ++i) {
        enemies.push_back(Place(enemy->Player(), enemyDesigns[i], 1, 2, static_cast<int>(i - 1)));
    }
    if (own->Player()->Hero() != owner) {
        ASSERT_TRUE(own->Player()->Hero()->Move(Map().SlotAt(0, 0, 0)));
    }
    ASSERT_TRUE(enemy->Player()->Hero()->Move(Map().SlotAt(2, 4, 0)));

    // The unit holds the factory's ability of the content.
    std::shared_ptr<Ability> ability;
    for (const auto& held : owner->Abilities()) {
        if (held != nullptr && held->ConfigId() == id) {
            ability = std::dynamic_pointer_cast<Ability>(held);
        }
    }
    ASSERT_NE(ability, nullptr) << "the mechanics' ability of configuration " << id.Hash();
    const auto command =
        std::dynamic_pointer_cast<behavior::ModularAbilityBehavior>(ability->Behavior());
    ASSERT_NE(command, nullptr);
    ASSERT_FALSE(command->Modules().empty());
    std::string modules;
    for (const auto& module : command->Modules()) {
        const auto& held = *module;
        modules += ClassName(kel::TypeFullName(typeid(held))) + " ";
    }
    const behavior::ModularAbilityBehavior& made = *command;
    const std::string kind = ClassName(kel::TypeFullName(typeid(made)));
    RecordProperty("modules", modules);
    RecordProperty("kind", kind);
    EXPECT_NE(ability->Name(), "") << "named by its main module's text";

    // Every unit is padded, so that a blow shows on a unit that lives through it; the friend
    // and the owner are damaged, so that a repair shows.
    std::vector<ActorPtr> padded = enemies;
    padded.push_back(owner);
    padded.push_back(friendUnit);
    for (const ActorPtr& unit : padded) {
        ASSERT_TRUE(unit->AddStatSet(battlefieldtest::IntStatSet("Padding", {{"Armor", 10}})));
    }
    friendUnit->AddDamage(2);
    owner->AddDamage(2);
    // Aimed as its kind asks: at the first unit its filters allow (an enemy, else the friend),
    // at the enemies' node, at their lane, or at nothing (the owner).
    ActorPtr target;
    for (const ActorPtr& candidate : enemies) {
        if (target == nullptr && ability->TargetFilter()->Allow(candidate.get())) {
            target = candidate;
        }
    }
    if (target == nullptr) {
        target = friendUnit;
    }
    const bool helps = target == friendUnit || kind == "SelfTargetAbilityBehavior";
    EXPECT_EQ(helps, Contains(modules, "Repair") || kind == "SelfTargetAbilityBehavior");
    if (kind == "SelfTargetAbilityBehavior") {
        target = owner;
    }
    if (auto* unitKind = dynamic_cast<behavior::OneActorTargetAbilityBehavior*>(command.get())) {
        ASSERT_TRUE(ability->TargetFilter()->Allow(target.get()));
        ASSERT_TRUE(unitKind->SetTarget(target));
    } else if (auto* node = dynamic_cast<behavior::NodeTargetAbilityBehavior*>(command.get())) {
        ASSERT_TRUE(node->SetTarget(Map().NodeAt(1, 2)));
        target = enemies.front();
    } else if (auto* lane = dynamic_cast<behavior::LaneTargetAbilityBehavior*>(command.get())) {
        ASSERT_TRUE(lane->SetTarget(Map().LaneAt(1)));
        target = enemies.front();
    }
    const std::int32_t armour = target->Armor();
    const std::int32_t rad = own->Player()->RAD();
    std::vector<std::int32_t> bounties;  // what each enemy pays when it dies
    for (const ActorPtr& unit : enemies) {
        bounties.push_back(unit->RadCost());
    }

    own->Activate();
    own->JumpToNode(owner->CurrentSlot());
    ASSERT_EQ(own->CurrentActor(), owner);
    const std::int32_t points = own->CurrentAction();
    own->PerformAbility(ability);
    StepFrames(30);  // let delayed actions run out

    if (kind == "LaneTargetAbilityBehavior") {
        // The library's modules take no lanes: a lane ability is made, but refused whole.
        EXPECT_EQ(own->CurrentAction(), points);
        EXPECT_EQ(own->Player()->RAD(), rad);
        EXPECT_EQ(target->Armor(), armour);
        return;
    }
    EXPECT_EQ(own->CurrentAction(), points - std::max(ability->ActionCost(), 1));
    // A unit killed by a blow pays its bounty; one destroyed outright pays none.
    std::int32_t bounty = 0;
    for (std::size_t i = 0; i < enemies.size() && !Contains(modules, "InstantDestroy"); ++i) {
        bounty += enemy->Player()->OwnsUnit(enemies[i].get()) ? 0 : bounties[i];
    }
    EXPECT_EQ(own->Player()->RAD(), rad - ability->RadCost() + bounty);
    const Key main = command->Modules().front()->Id();
    if (Contains(modules, "InstantDestroy")) {
        EXPECT_FALSE(enemy->Player()->OwnsUnit(target.get())) << "destroyed";
    } else if (Contains(modules.substr(0, modules.find(' ')), "Repair")) {
        EXPECT_GT(target->Armor(), armour) << "mended";
    } else if (Contains(modules.substr(0, modules.find(' ')), "StatModifying")) {
        EXPECT_TRUE(target->HasModifier(main)) << "under the modifier";
    } else {
        EXPECT_LT(target->Armor(), armour) << "struck";
    }
    if (Contains(modules, "MeleeCombatAbilityModule StatModifying")) {
        EXPECT_TRUE(target->HasModifier(command->Modules()[1]->Id())) << "the second module too";
    }
}

std::vector<AbilityCase> Cases() {
    std::vector<AbilityCase> cases;
    for (const StubTiming& timing : battlefieldtest::BothTimings()) {
        for (std::uint32_t configuration = 1; configuration <= 10; ++configuration) {
            cases.push_back(AbilityCase{configuration, timing});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedAbilityTest, ::testing::ValuesIn(Cases()),
                         [](const auto& a_info) {
                             return "Configuration" + std::to_string(a_info.param.configuration) +
                                    a_info.param.timing.Name();
                         });

// Every module type and target kind of the content is among the abilities the factory made
// for the shipped designs.
TEST_F(ShippedDecksTest, TheDesignsAbilitiesCoverEveryModuleTypeAndTargetKind) {
    std::set<std::string> kinds;
    std::set<std::string> types;
    std::set<std::string> filters;
    for (const auto& deck : Scene().Decks()) {
        for (const UnitConfigurationPtr& design : deck->UnitConfigurations()) {
            const ActorPtr unit = Loader()->Template(design, Key("Test"));
            ASSERT_NE(unit, nullptr) << design->ConfigName();
            EXPECT_EQ(unit->Abilities().size(), design->AbilityIds().size())
                << design->ConfigName() << ": every ability is made and fits";
            for (const auto& held : unit->Abilities()) {
                const auto ability = std::dynamic_pointer_cast<Ability>(held);
                ASSERT_NE(ability, nullptr);
                const auto command = std::dynamic_pointer_cast<behavior::ModularAbilityBehavior>(
                    ability->Behavior());
                ASSERT_NE(command, nullptr);
                const behavior::ModularAbilityBehavior& made = *command;
                kinds.insert(ClassName(kel::TypeFullName(typeid(made))));
                for (const auto& module : command->Modules()) {
                    types.insert(module->Type().Type().FullPath());
                }
                for (auto filter = ability->TargetFilter(); filter != nullptr;
                     filter = filter->Decorated()) {
                    const auto& link = *filter;
                    filters.insert(ClassName(kel::TypeFullName(typeid(link))));
                }
            }
        }
    }
    EXPECT_EQ(kinds,
              (std::set<std::string>{"OneActorTargetAbilityBehavior", "NodeTargetAbilityBehavior",
                                     "LaneTargetAbilityBehavior", "SelfTargetAbilityBehavior"}));
    EXPECT_EQ(types,
              (std::set<std::string>{"FireProjectileAbilityModule", "MeleeCombatAbilityModule",
                                     "StatModifyingAbilityModule", "RepairAbilityModule",
                                     "ActorInstantDestroyAbilityModule"}));
    for (const char* filter :
         {"FriendActorTargetFilter", "EnemyActorTargetFilter", "UnitTypeActorTargetFilter"}) {
        EXPECT_EQ(filters.count(filter), 1U) << filter;
    }
}

}  // namespace
