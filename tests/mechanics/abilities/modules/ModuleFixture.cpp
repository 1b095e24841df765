/*
 * Sets up a two-sided scene with stub actions in the timing under test, and gives the module tests
 * helpers to place units, aim an ability and read what it queued. The constructor hands one timing
 * to the scene, the hit stubs and the action stubs, so they agree on when an action ends. A test
 * then places units, aims, executes and compares the sequence as text. An ability must be
 * registered through follow before Completions or PlayedOut can be asked about it.
 */
#include "mechanics/abilities/modules/ModuleFixture.h"

#include <gtest/gtest.h>

#include "battlefield/game/actionsystem/ActionParametrizer.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/actionsystem/TargetActionParameter.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/UnitFixture.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/actions/SettledAction.h"

namespace mechanicstest {

using battlefieldtest::StubAction;
using battlefieldtest::TestFaction;
using kel::basic::KObject;
using kel::game::capability::behavior::NodeTargetAbilityBehavior;
using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
using kel::game::unit::ActorPtr;
using kel::structure::Key;

namespace {

// Builds a human player's faction around the shared loader. The remaining configuration keys stay
// empty, so a test that depends on one of them has to build its own faction.
std::shared_ptr<TestFaction> Side(const Key& a_player,
                                  const std::shared_ptr<kel::game::unit::UnitLoader>& a_loader) {
    return KObject::Make<TestFaction>(
        std::make_shared<kel::game::unit::FactionConfiguration>(
            a_player, kel::game::unit::Keys::Player().HumanPlayerType, Key(), Key(), Key(),
            kel::game::map::Position(), Key(), nullptr),
        0, a_loader);
}

}  // namespace

// The four accessors return references to the stored keys and not copies; the constructor takes
// their addresses, which a returned temporary would not allow.
const Key& StartKey() {
    return kel::game::actionsystem::Keys::Actions().StartWeaponAttack;
}
const Key& AttackKey() {
    return kel::game::actionsystem::Keys::Actions().WeaponAttack;
}
const Key& AbilityAttackKey() {
    return kel::game::actionsystem::Keys::AbilityActions().WeaponAttack;
}
const Key& EffectKey() {
    return kel::game::actionsystem::Keys::AbilityActions().ApplyEffect;
}

// GetParam makes this fixture usable only from parameterised tests.
ModuleTest::ModuleTest()
    : m_side0(Side(battlefieldtest::Player0(), Loader())),
      m_side1(Side(battlefieldtest::Player1(), Loader())) {
    SetActionTiming(GetParam());
    battlefieldtest::InstallHitStubs(GetParam());
    std::vector<kel::game::actionsystem::ActionRef> actions;
    // Each stub is kept in m_stubs and also wrapped for m_access, so a test that asks Stub for a
    // key sees the very object the modules play.
    for (const Key* id : {&StartKey(), &AttackKey(), &AbilityAttackKey(), &EffectKey()}) {
        m_stubs.push_back(KObject::Make<StubAction>(*id, GetParam()));
        actions.emplace_back(m_stubs.back());
    }
    m_access = std::make_shared<kel::game::actionsystem::ActionAccess>(actions);
}

// Creates the unit through the loader, makes it a member of its side and puts it on the map. Tests
// use it where a target needs a view; its armour starts at 2 in their expectations.
ActorPtr ModuleTest::LiveUnit(const char* a_id, const std::shared_ptr<TestFaction>& a_side,
                              int a_lane, int a_node, int a_slot) {
    ActorPtr unit =
        Loader()->CreateOrRetrieve(Key(a_id), Design("Plain", "Vuzu.Bestia", {}, {}), a_side->Id());
    EXPECT_NE(unit, nullptr) << a_id;
    // GoogleTest's ASSERT macros need a function returning void, so a failed creation is recorded
    // above and handed back as null here.
    if (unit == nullptr) {
        return nullptr;
    }
    unit->Own(a_side);
    EXPECT_TRUE(a_side->Enter(unit));
    EXPECT_TRUE(unit->Move(Map().SlotAt(a_lane, a_node, a_slot)));
    return unit;
}

// Makes the unit without the loader, so it has no view and a projectile aimed at it is not ready.
// The armour is the caller's choice, and a null slot leaves the unit off the map. Unlike LiveUnit,
// it does not enter its side.
ActorPtr ModuleTest::PlainUnit(const char* a_id, const std::shared_ptr<TestFaction>& a_side,
                               std::int32_t a_armor, kel::game::map::NodeSlot* a_slot) {
    ActorPtr unit = battlefieldtest::MakeActor(a_id, a_side);
    EXPECT_TRUE(unit->AddStatSet(battlefieldtest::IntStatSet("Body", {{"Armor", a_armor}})));
    if (a_slot != nullptr) {
        EXPECT_TRUE(unit->Move(a_slot));
    }
    return unit;
}

// Gives false both when the ability has no single-unit target behaviour and when that behaviour
// refuses the target.
bool ModuleTest::Aim(const kel::game::capability::Ability& a_ability, const ActorPtr& a_target) {
    auto* command = mechanicstest::CommandOf<OneActorTargetAbilityBehavior>(a_ability);
    return command != nullptr && command->SetTarget(a_target);
}

bool ModuleTest::Aim(const kel::game::capability::Ability& a_ability,
                     kel::game::map::Node* a_node) {
    auto* command = mechanicstest::CommandOf<NodeTargetAbilityBehavior>(a_ability);
    return command != nullptr && command->SetTarget(a_node);
}

std::vector<std::string> ModuleTest::Entries(const kel::game::capability::Ability& a_ability) {
    std::vector<std::string> entries;
    for (const auto& entry : a_ability.Behavior()->ActionSequence()->Entries()) {
        // A settled entry (damage, repair) reads as the entry it wraps.
        const auto* settled = entry.Action.As<kel::game::actionsystem::SettledAction>();
        const kel::game::actionsystem::ActionRef& action =
            settled != nullptr ? settled->Wrapped() : entry.Action;
        const auto* parametrizer = action.As<kel::game::actionsystem::ActionParametrizer>();
        std::string text;
        if (parametrizer != nullptr) {
            text = parametrizer->Decorated().Get()->Id().FullPath();
            for (const auto& parameter : parametrizer->Parameters()) {
                // Parameters of other kinds are skipped, so they never show up in an expected
                // text.
                if (const auto* aim =
                        dynamic_cast<const kel::game::actionsystem::TargetActionParameter*>(
                            parameter.get())) {
                    text += "@" + aim->Target().Get()->Id().FullPath();
                }
            }
        } else {
            text = action.Get()->Id().FullPath();
        }
        // The mode is read from the outer entry, since unwrapping replaces only the action.
        if (entry.PlayMode == kel::game::actionsystem::ActionPlayMode::NonWaiting) {
            text += "~";
        }
        entries.push_back(text);
    }
    return entries;
}

// The ability is remembered by address and not kept alive, so it must outlive the lookups. Call
// this before Execute, or a sequence that plays at once completes uncounted.
void ModuleTest::follow(const kel::game::capability::Ability& a_ability) {
    m_counters.emplace_back(&a_ability, std::make_shared<battlefieldtest::CompletionCounter>(
                                            *a_ability.Behavior()->ActionSequence()));
}

// An unregistered ability records a failure and gives -1, which no positive count in PlayedOut can
// match, so that wait ends in false.
int ModuleTest::Completions(const kel::game::capability::Ability& a_ability) const {
    for (const auto& [ability, counter] : m_counters) {
        if (ability == &a_ability) {
            return counter->Count();
        }
    }
    ADD_FAILURE() << "the ability was not made by MakeAbility";
    return -1;
}

// Compares with >= because a single step may take the count past a_times. The 60 limits the
// stepping, so a stuck sequence fails the test and doesn't hang it.
bool ModuleTest::PlayedOut(const kel::game::capability::Ability& a_ability, int a_times) {
    return StepUntil([&] { return Completions(a_ability) >= a_times; }, 60);
}

StubAction& ModuleTest::Stub(const Key& a_id) const {
    for (const auto& stub : m_stubs) {
        if (stub->Id() == a_id) {
            return *stub;
        }
    }
    // A reference has to be returned even for an unknown key. The failure is recorded first, and
    // the front stub exists because the constructor adds four.
    ADD_FAILURE() << "no stub " << a_id.FullPath();
    return *m_stubs.front();
}

}  // namespace mechanicstest
