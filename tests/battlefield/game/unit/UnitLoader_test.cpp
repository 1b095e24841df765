// The unit loader: templates cached per configuration and owner, live units loaded with their
// equipment views and abilities, and their pools per configuration and owner.

#include "battlefield/game/unit/UnitLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/MultiActor.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::StubTiming;
using battlefieldtest::TestAbilityKBehavior;
using kel::game::crafting::MakeSlotId;
using kel::game::unit::ActorPtr;
using kel::structure::Key;

// Adds nothing to the scene fixture but a suite name. The tests follow a unit through the loader:
// Template gives a model without a view, CreateOrRetrieve gives a live unit from the pool or newly
// made, Return puts it back to wait, and DeleteTemplate drops the model together with the waiting
// units.
class UnitLoaderTest : public battlefieldtest::UnitSceneTest {};

}  // namespace

TEST_F(UnitLoaderTest, ATemplateIsCachedPerConfigurationAndOwnerAndRebuiltAfterDeleteTemplate) {
    // The same plate goes into both slots on purpose, so that the test can see whether two mounted
    // pieces share an id.
    const auto design =
        Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Plate"}, {"Back", "Plate"}}, {"Heal"});
    const ActorPtr first = Loader()->Template(design, Key("Player0"));
    ASSERT_NE(first, nullptr);
    // Asking again gives the same object, not an equal one, so whoever uses a template shares it
    // with the other users of that design and owner.
    EXPECT_EQ(Loader()->Template(design, Key("Player0")), first);
    EXPECT_NE(Loader()->Template(design, Key("Player1")), first)
        << "another owner, another template";
    // A template takes its id from the design. A live unit takes the id its caller asks for.
    EXPECT_EQ(first->Id(), Key("Bruiser"));
    EXPECT_EQ(first->Name(), Key("Bruiser"));
    EXPECT_EQ(first->UnitConfiguration(), design);
    EXPECT_EQ(first->RadCost(), 3);
    const auto arm = first->Slot(MakeSlotId(Key("Arm")));
    const auto back = first->Slot(MakeSlotId(Key("Back")));
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(arm->Id().FullPath(), back->Id().FullPath()) << "one equipment, one id per slot";
    ASSERT_EQ(first->Abilities().size(), 1u);
    EXPECT_EQ(first->Abilities()[0]->Id(), Key("Heal"));
    EXPECT_EQ(m_unitFactory->Find(first.get()), nullptr) << "a template is a model only";

    // The key names the configuration without an owner. The result tells whether there was
    // something to delete, so the second call returns false.
    EXPECT_TRUE(Loader()->DeleteTemplate(Key("Bruiser")));
    EXPECT_FALSE(Loader()->DeleteTemplate(Key("Bruiser")));
    const ActorPtr rebuilt = Loader()->Template(design, Key("Player0"));
    ASSERT_NE(rebuilt, nullptr);
    // The first template is still held here, so a different pointer proves a new object rather
    // than a reused address.
    EXPECT_NE(rebuilt, first);
}

TEST_F(UnitLoaderTest, AnotherDesignUnderAKnownKeyGetsATemplateAndUnitsOfItsOwn) {
    // A peer's design of the next match, or one saved again, under a key the loader knows for
    // that player.
    const auto gunner = Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}}, {});
    const auto plated = Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Plate"}, {"Back", "Plate"}}, {});
    // Both designs share the key and the owner, so the key alone cannot tell the loader which one
    // is meant.
    const ActorPtr first = Loader()->Template(gunner, Key("Player0"));
    ASSERT_NE(first, nullptr);
    // A new design object with equal content finds the cached template: the cache compares what a
    // design holds, not its address.
    EXPECT_EQ(
        Loader()->Template(Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}}, {}), Key("Player0")),
        first)
        << "an equal design shares the template";
    // Leaves a unit of the first design waiting under the shared key and owner, ready to be handed
    // out by mistake once the design changes.
    const ActorPtr gunnerUnit = Loader()->CreateOrRetrieve(Key("P0.0"), gunner, Key("Player0"));
    ASSERT_NE(gunnerUnit, nullptr);
    Loader()->Return(gunnerUnit);
    ASSERT_EQ(Loader()->WaitingCount(Key("Bruiser"), Key("Player0")), 1u);

    const ActorPtr second = Loader()->Template(plated, Key("Player0"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The replaced template is left as it was. Code that still holds it sees the first design,
    // with Back empty, and the new one is a separate object.
    EXPECT_EQ(first->Slot(MakeSlotId(Key("Back"))), nullptr);
    EXPECT_NE(second->Slot(MakeSlotId(Key("Back"))), nullptr);
    EXPECT_EQ(Loader()->Template(plated, Key("Player0")), second);

    // The pool must not answer with the waiting gunner, although its key and owner match. The
    // plate in Arm confirms which design the unit was built from.
    const ActorPtr platedUnit = Loader()->CreateOrRetrieve(Key("P0.1"), plated, Key("Player0"));
    ASSERT_NE(platedUnit, nullptr);
    EXPECT_NE(platedUnit, gunnerUnit);
    const auto arm = platedUnit->Slot(MakeSlotId(Key("Arm")));
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->Resources()->Category(), Key("Plate"));
    // The units of the design of the past waiting in the pool are gone.
    EXPECT_EQ(Loader()->RetrieveActorBehavior(gunnerUnit), nullptr);
    // The pool works as usual for the new design: a returned unit comes back under the next id.
    Loader()->Return(platedUnit);
    EXPECT_EQ(Loader()->CreateOrRetrieve(Key("P0.2"), plated, Key("Player0")), platedUnit);
}

TEST_F(UnitLoaderTest, WithoutAUnitEntryThereIsNoTemplateAndNoUnit) {
    // The scene has no unit entry for this type. Both calls return null, so a caller has to check
    // the result before using it.
    const auto design = Design("Ghost", "Vuzu.Unknown", {}, {});
    EXPECT_EQ(Loader()->Template(design, Key()), nullptr);
    EXPECT_EQ(Loader()->CreateOrRetrieve(Key("Player0Vuzu.Unknown.0"), design, Key("Player0")),
              nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "No cached template for Ghost unit type Vuzu.Unknown found!"));
}

TEST_F(UnitLoaderTest, ALiveUnitComesWithItsEquipmentViewsAndItsAbilitiesUpToItsLimit) {
    // Three abilities for a unit with two places. Heal and Boost get in by order, Shield is left
    // out and logged, and the unit is still delivered.
    const auto design = Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}, {"Back", "Plate"}},
                               {"Heal", "Boost", "Shield"});
    const ActorPtr unit =
        Loader()->CreateOrRetrieve(Key("Player0Vuzu.Bestia.0"), design, Key("Player0"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Id(), Key("Player0Vuzu.Bestia.0"));
    EXPECT_EQ(unit->Name(), Key("Bruiser"));
    EXPECT_EQ(unit->UnitConfiguration(), design);

    auto* behavior = Loader()->RetrieveActorBehavior(unit);
    ASSERT_NE(behavior, nullptr);
    EXPECT_TRUE(behavior->Object().ActiveInHierarchy());
    // The links run both ways: the loader finds the behavior by its actor, and both the behavior
    // and its controller lead back to that actor.
    EXPECT_EQ(behavior->Actor(), unit);
    ASSERT_NE(behavior->Controller(), nullptr);
    EXPECT_EQ(behavior->Controller()->Actor(), unit);
    ASSERT_NE(behavior->MainCraftingBehavior(), nullptr);

    for (const char* slot : {"Arm", "Back"}) {
        SCOPED_TRACE(slot);
        const auto equipment = unit->Slot(MakeSlotId(Key(slot)));
        ASSERT_NE(equipment, nullptr);
        // Follows each piece from the model to the scene: the factory finds its view, the view
        // knows the holder it is mounted on, and the holder is named after the slot and hangs
        // directly under the unit's object.
        const auto* view = m_equipmentFactory->Find(equipment.get());
        ASSERT_NE(view, nullptr);
        const auto* holder =
            dynamic_cast<const kel::game::crafting::engine::CraftingKBehavior*>(view)
                ->MountedSlot();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->Object().Name(), slot);
        EXPECT_EQ(holder->Object().Parent(), &behavior->Object());
    }
    // Two slots are filled but there is one weapon: the gun counts and the plate does not.
    EXPECT_EQ(behavior->Controller()->Weapons().size(), 1u);
    EXPECT_NE(behavior->Controller()->StartAction().Get(), nullptr);
    EXPECT_NE(behavior->Controller()->EndAction().Get(), nullptr);

    ASSERT_EQ(unit->Abilities().size(), 2u) << "two ability places";
    EXPECT_EQ(unit->Abilities()[0]->Id(), Key("Heal"));
    EXPECT_EQ(unit->Abilities()[1]->Id(), Key("Boost"));
    // The views stand in the order of the actor's abilities, so one index serves both lists. They
    // can also be looked up by the ability's raw pointer.
    const auto views = behavior->Controller()->Abilities();
    ASSERT_EQ(views.size(), 2u);
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i]->Ability(), unit->Abilities()[i]);
        EXPECT_EQ(views[i]->Object().Parent(), &behavior->Object());
        EXPECT_EQ(behavior->Controller()->Ability(unit->Abilities()[i].get()), views[i]);
    }
    EXPECT_TRUE(testsupport::EngineLogContains(
        "UnitLoader cannot add ability Shield to Player0Vuzu.Bestia.0"));
}

// Unit ids repeat from match to match, so a unit can be loaded under the id of the unit the
// configurator loaded last: it is a new actor all the same, equipped and given its abilities,
// and the earlier unit keeps its own.
TEST_F(UnitLoaderTest, AUnitLoadedUnderTheIdOfTheLastLoadedOneIsANewActorWithItsOwnEquipment) {
    const auto gunner = Design("Gunner", "Vuzu.Bestia", {{"Arm", "Gun"}}, {"Heal"});
    const auto brute =
        Design("Brute", "Vuzu.Bestia", {{"Arm", "Gun"}, {"Back", "Plate"}}, {"Heal"});
    // One id for both calls, without returning the first unit in between. The two designs have
    // different keys, and Back is filled in just the second, so equipment that lands on the wrong
    // actor shows up.
    const Key id("Player0Vuzu.Bestia.4");
    const ActorPtr first = Loader()->CreateOrRetrieve(id, gunner, Key("Player0"));
    ASSERT_NE(first, nullptr);
    const auto firstGun = first->Slot(MakeSlotId(Key("Arm")));
    const ActorPtr second = Loader()->CreateOrRetrieve(id, brute, Key("Player0"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "one actor is never handed out twice";
    EXPECT_NE(Loader()->RetrieveActorBehavior(second), Loader()->RetrieveActorBehavior(first));
    EXPECT_EQ(second->UnitConfiguration(), brute);
    EXPECT_EQ(second->Name(), Key("Brute"));
    // Asks for the view as well as the model, since a piece without a view would not appear in the
    // scene.
    for (const char* slot : {"Arm", "Back"}) {
        const auto equipment = second->Slot(MakeSlotId(Key(slot)));
        ASSERT_NE(equipment, nullptr) << slot;
        EXPECT_NE(m_equipmentFactory->Find(equipment.get()), nullptr) << slot;
    }
    EXPECT_NE(second->Slot(MakeSlotId(Key("Arm"))), firstGun);
    ASSERT_EQ(second->Abilities().size(), 1u);
    // Loading the second unit must not move, replace or add anything on the first one.
    EXPECT_EQ(first->Slot(MakeSlotId(Key("Arm"))), firstGun) << "the first unit keeps its gun";
    EXPECT_EQ(first->Slot(MakeSlotId(Key("Back"))), nullptr);
    ASSERT_EQ(first->Abilities().size(), 1u);
    // Neither refusal was logged, so the gun, the plate and the ability of the second unit did not
    // run into an actor that was equipped already.
    EXPECT_FALSE(testsupport::EngineLogContains("cant Mount part"));
    EXPECT_FALSE(testsupport::EngineLogContains("UnitLoader cannot add ability"));
}

TEST_F(UnitLoaderTest, PoolsKeepPlayersAndDesignsApartAndHandOutReturnedUnitsReset) {
    const auto design = Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}}, {});
    // Another design of the same name and type: a pool of its own.
    const auto namesake = Design("Other", "Vuzu.Bestia", {{"Arm", "Plate"}}, {}, "Bruiser");
    const ActorPtr mine = Loader()->CreateOrRetrieve(Key("P0.0"), design, Key("Player0"));
    ASSERT_NE(mine, nullptr);
    // Changes the level and the damage before the return, so that the reset can be seen when the
    // unit is handed out again.
    mine->LevelUp();
    mine->AddDamage(1);
    Loader()->Return(mine);
    EXPECT_EQ(Loader()->WaitingCount(Key("Bruiser"), Key("Player0")), 1u);
    // A waiting unit keeps its behavior and its engine object, which is just switched off. That is
    // the difference from a deleted one, whose behavior is no longer found.
    EXPECT_FALSE(Loader()->RetrieveActorBehavior(mine)->Object().ActiveSelf());

    // Each request misses the waiting unit in one respect, the owner in the first and the
    // configuration in the second. Both get other units and the count stays at 1.
    const ActorPtr theirs = Loader()->CreateOrRetrieve(Key("P1.0"), design, Key("Player1"));
    const ActorPtr other = Loader()->CreateOrRetrieve(Key("P0.1"), namesake, Key("Player0"));
    EXPECT_NE(theirs, mine);
    EXPECT_NE(other, mine);
    EXPECT_EQ(Loader()->WaitingCount(Key("Bruiser"), Key("Player0")), 1u);

    // Owner and configuration match now, so the waiting actor comes back. It has level 1, no
    // damage, no place on the map and an active object, like a new unit.
    const ActorPtr again = Loader()->CreateOrRetrieve(Key("P0.2"), design, Key("Player0"));
    EXPECT_EQ(again, mine);
    EXPECT_EQ(again->Id(), Key("P0.2")) << "a pooled unit takes the id asked for";
    // The controller has to lead to the actor after the change of id as well.
    EXPECT_EQ(Loader()->RetrieveActorBehavior(again)->Controller()->Actor(), again);
    EXPECT_EQ(again->Level(), 1);
    EXPECT_FALSE(again->HasDamage());
    EXPECT_EQ(again->CurrentSlot(), nullptr);
    EXPECT_TRUE(Loader()->RetrieveActorBehavior(again)->Object().ActiveSelf());
}

TEST_F(UnitLoaderTest, ASquadHandedOutUnderANewIdGivesItsMergedWeaponThatId) {
    // The attack names the weapon by id: a squad of one id has one weapon id on every device,
    // whatever its pool handed out before.
    const auto design = Design("Troop", "Council.Legion", {{"Arm", "Gun"}}, {});
    const ActorPtr squad = Loader()->CreateOrRetrieve(Key("P0.0"), design, Key("Player0"));
    // This unit type makes a squad, which is a MultiActor. The pointer stays usable after the
    // return because squad still owns the actor.
    const auto* multi = dynamic_cast<const kel::game::unit::MultiActor*>(squad.get());
    ASSERT_NE(multi, nullptr);
    Loader()->Return(squad);
    const ActorPtr again = Loader()->CreateOrRetrieve(Key("P0.3"), design, Key("Player0"));
    ASSERT_EQ(again, squad);
    // The squad shows one merged weapon, the same object that the squad itself names as merged.
    ASSERT_EQ(again->Weapons().size(), 1u);
    const auto& merged = again->Weapons().front();
    EXPECT_EQ(merged, multi->MergedWeapon());
    // The squad was P0.0 before its return. The weapon and both keys of its configuration must now
    // read P0.3, since one left at P0.0 would no longer match the squad.
    EXPECT_EQ(merged->Id().FullPath(), "P0.3");
    ASSERT_NE(merged->Configuration(), nullptr);
    EXPECT_EQ(merged->Configuration()->ConfigId().FullPath(), "P0.3");
    EXPECT_EQ(merged->Configuration()->EquipmentKey().FullPath(), "P0.3");
}

TEST_F(UnitLoaderTest, DeleteTemplateDestroysTheWaitingUnitsOfTheConfiguration) {
    const auto design = Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}}, {});
    const ActorPtr unit = Loader()->CreateOrRetrieve(Key("P0.0"), design, Key("Player0"));
    ASSERT_NE(unit, nullptr);
    (void)Loader()->Template(design, Key("Player0"));
    // Returned before the deletion, so that the unit is waiting in the pool when its configuration
    // goes.
    Loader()->Return(unit);
    EXPECT_TRUE(Loader()->DeleteTemplate(Key("Bruiser")));
    EXPECT_EQ(Loader()->WaitingCount(Key("Bruiser"), Key("Player0")), 0u);
    // The actor lives on through this test's pointer, but the loader has no behavior for it any
    // more.
    EXPECT_EQ(Loader()->RetrieveActorBehavior(unit), nullptr) << "its engine object is gone";
    const ActorPtr fresh = Loader()->CreateOrRetrieve(Key("P0.1"), design, Key("Player0"));
    ASSERT_NE(fresh, nullptr);
    // The old unit is still held here, so the new one cannot merely have taken over its address.
    EXPECT_NE(fresh, unit);
}

namespace {

// A side of the player whose deck holds the one-model design "Bruiser", over the scene's
// loader, with Rad for many builds.
class UnitIdTest : public UnitLoaderTest, public ::testing::WithParamInterface<StubTiming> {
protected:
    // The deck's one design has the key "Bruiser", which is what BuildUnit is asked for later. The
    // side shares the fixture's loader, so the tests can look into the pool and the behaviors that
    // its units use.
    kel::game::unit::FactionPtr Side() {
        using kel::game::configuration::DeckConfiguration;
        const auto deck = std::make_shared<DeckConfiguration>(
            Key("Deck"), "Deck", Key("Bruiser"),
            std::vector<kel::game::configuration::UnitConfigurationPtr>{
                Design("Bruiser", "Vuzu.Bestia", {{"Arm", "Gun"}}, {})});
        return kel::basic::KObject::Make<kel::game::unit::Faction>(
            std::make_shared<kel::game::unit::FactionConfiguration>(
                battlefieldtest::Player0(), kel::game::unit::Keys::Player().HumanPlayerType,
                Key("Vuzu"), Key("Vuzu.Bestia"), Key("Red"), kel::game::map::Position(1, 0, 0),
                kel::game::map::Keys::Direction().Forward, deck),
            100, Loader());
    }
};

}  // namespace

TEST_P(UnitIdTest, ABuiltUnitsIdFollowsTheCommandsHoweverLongADeathTakesToPlay) {
    // Set before the first unit is built. Hits are instant in both runs, so just the length of the
    // death differs between them.
    SetDeathTiming(GetParam());
    battlefieldtest::InstallHitStubs(StubTiming::Instant());
    const auto side = Side();
    std::vector<std::string> ids;
    // Records an id for each build. A failed build adds "none", so the list keeps its length and
    // the comparison shows which build went wrong.
    const auto build = [&] {
        const ActorPtr unit = side->BuildUnit(Key("Bruiser"));
        EXPECT_NE(unit, nullptr);
        ids.push_back(unit != nullptr ? unit->Id().FullPath() : "none");
        return unit;
    };
    const ActorPtr first = build();
    (void)build();
    ASSERT_NE(first, nullptr);
    // Puts the unit on the map before it is killed, so that its death happens while it holds a
    // slot.
    ASSERT_TRUE(first->Move(Map().SlotAt(1, 1, 0)));
    first->AddDamage(100);
    // Instant: the dead unit waits in the pool already and is handed out again; delayed: its
    // death still plays and a new unit is made. Either way the next ids are the counter's.
    const ActorPtr third = build();
    // Gives a delayed death time to finish. By the fourth build the dead unit is back in the pool
    // in either run.
    StepFrames(5);
    const ActorPtr fourth = build();
    // The id is made of the player, the unit type and a counter. The counter moves on with each
    // build and not with the number of living units, so the reused unit does not get number 0
    // back.
    EXPECT_EQ(ids, (std::vector<std::string>{"Player0Vuzu.Bestia.0", "Player0Vuzu.Bestia.1",
                                             "Player0Vuzu.Bestia.2", "Player0Vuzu.Bestia.3"}));
    // An instant death frees the unit for the third build, a delayed one for the fourth. The ids
    // above are the same in both runs.
    const ActorPtr reused = GetParam().kind == StubTiming::Kind::Instant ? third : fourth;
    EXPECT_EQ(reused, first) << "the dead unit's view came back from the pool";
    // The side, the map and the controller know the unit under its new id.
    for (const ActorPtr& unit : {third, fourth}) {
        // One of the two is the reused actor and the other a new one, so the same checks cover
        // both ways of getting a unit.
        ASSERT_NE(unit, nullptr);
        EXPECT_TRUE(side->OwnsUnit(unit.get()));
        // Find gives a pointer to the stored entry, or null, so it is checked before the next line
        // reads through it. An entry left under the old id would be missed here.
        ASSERT_NE(side->BuildUnits().Find(unit->Id()), nullptr);
        EXPECT_EQ(*side->BuildUnits().Find(unit->Id()), unit);
        const auto* controller = Loader()->RetrieveActorBehavior(unit)->Controller();
        EXPECT_EQ(controller->Actor(), unit);
        ASSERT_NE(controller->HitAction().Get(), nullptr);
        // The hit action has an id of its own, which must be renewed together with the actor's.
        EXPECT_EQ(controller->HitAction()->Id(), unit->Id());
    }
    // The reused unit can be placed and moved again, and the map names it as the one standing
    // there.
    ASSERT_TRUE(reused->Move(Map().SlotAt(1, 2, 0)));
    EXPECT_EQ(Map().SlotAt(1, 2, 0)->Actor(), reused);
    // Four builds less one death: the second, third and fourth units are left, and the reused
    // actor is not counted twice.
    EXPECT_EQ(side->BuildUnits().Count(), 3u);
}

// Runs the test once for each timing. The generator names each run after its timing, so a failure
// tells which one it was.
INSTANTIATE_TEST_SUITE_P(Timings, UnitIdTest, ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });
