// The action keys, the action table with its first-action lookup, and the proxy that tells
// whether an action still plays.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/game/actionsystem/ActionRandomizer.h"
#include "battlefield/game/actionsystem/ActionState.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StoppableStubAction;
using battlefieldtest::StubAction;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::actionsystem::ActionAccess;
using kel::game::actionsystem::ActionRandomizer;
using kel::game::actionsystem::ActionRef;
using kel::game::actionsystem::ActionState;
using kel::game::actionsystem::Keys;
using kel::structure::Key;

// Checks the paths of the action keys, the table that groups actions by id, and the proxy that
// follows a single action. The tests share no state of their own, but the lookup test clears the
// engine log to count its messages. Stubs made by this helper run until they are told to complete
// or are skipped, which lets the proxy test observe an action that is still playing.
std::shared_ptr<StoppableStubAction> Stub(const Key& a_id) {
    return KObject::Make<StoppableStubAction>(a_id, StubTiming::Never());
}

// An ability key is the plain path with "Ability." in front, so WeaponAttack exists twice and the
// two must not compare equal, or one could be taken for the other.
TEST(ActionKeys, AbilityActionsLiveInTheAbilityNamespaceAndDifferFromThePlainOnes) {
    const auto& plain = Keys::Actions();
    const auto& ability = Keys::AbilityActions();
    EXPECT_EQ(ability.WeaponAttack.FullPath(), "Ability.Action.WeaponAttack");
    EXPECT_EQ(ability.ApplyEffect.FullPath(), "Ability.Action.ApplyEffect");
    EXPECT_EQ(ability.WeaponAttack.Namespace(), Key("Ability"));
    EXPECT_NE(ability.WeaponAttack, plain.WeaponAttack);
    EXPECT_EQ(plain.WeaponAttack.FullPath(), "Action.WeaponAttack");
    EXPECT_EQ(plain.Damage.FullPath(), "Action.Damage");
    // The completed state of an action is the same key as the general completed signal, so either
    // one can be used to connect.
    EXPECT_EQ(Keys::ActionStates().Completed, kel::basic::Keys::Signal().Completed);
}

TEST(ActionAccessTable, KeepsActionsOfOneIdInInsertionOrderEachInitialisedOnce) {
    const Key hit = Keys::Actions().Hit;
    const Key die = Keys::Actions().Die;
    auto first = Stub(hit);
    auto second = Stub(hit);
    auto death = Stub(die);
    // The null entry is skipped: the table ends up with two ids and without an empty one.
    ActionAccess access({first, nullptr, death});
    // The outer braces are the set of lists, the inner ones a single list. Its action joins the
    // existing id behind the first one.
    access.InsertActionLists({{second}});
    EXPECT_EQ(access.Actions().Keys(), (std::vector<Key>{hit, die}));
    const auto* hits = access.Actions().Find(hit);
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->size(), 2U);
    EXPECT_EQ((*hits)[0], first);
    EXPECT_EQ((*hits)[1], second);
    for (const auto& action : {first, second, death}) {
        // Inserting more lists must not initialise the earlier actions again, which would read
        // "Init Init".
        EXPECT_EQ(action->Trace(), "Init");
    }
    EXPECT_EQ(ActionRandomizer::Random(&access, hit), first) << "no random choice";
}

TEST(ActionAccessTable, ARandomActionOfAnIdNotInTheTableIsNoneWithAnError) {
    // The count further down is exact, so older messages have to go first.
    testsupport::ClearEngineLog();
    const ActionAccess access({Stub(Keys::Actions().Hit)});
    EXPECT_FALSE(ActionRandomizer::Random(&access, Keys::Actions().LevelUp));
    // A missing table is handled like a missing id: the answer is empty and the error names the
    // requested key.
    EXPECT_FALSE(ActionRandomizer::Random(nullptr, Keys::Actions().Hit));
    EXPECT_EQ(
        testsupport::EngineLogCount("ActionRandomizer: Cannot find Action for Action.LevelUp"), 1U);
    kel::debug::Logger::Flush();
    const std::string file = testsupport::ReadFile(kel::debug::Logger::LogFilePath());
    EXPECT_NE(file.find("] ActionRandomizer : ActionRandomizer: Cannot find Action for Action.Hit"),
              std::string::npos);
}

TEST(ActionStateProxy, PlaysUntilTheActionCompletesAndPassesStopAndSkipOnlyWhereTheyApply) {
    auto stoppable = Stub(Key("Fade"));
    auto state = KObject::Make<ActionState>(ActionRef(stoppable));
    const CompletionCounter completed(*state);
    EXPECT_EQ(state->Id(), Key("Fade"));
    EXPECT_FALSE(state->Playing());
    state->Init();
    state->Play();
    EXPECT_TRUE(state->Playing());
    // The proxy passes the stop on, but this stub merely records it, so the state changes with the
    // completion that Skip brings.
    state->Stop();
    EXPECT_TRUE(state->Playing()) << "a stop that does not complete the action";
    state->Skip();
    EXPECT_FALSE(state->Playing());
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_EQ(stoppable->Trace(), "Init Play Stop Skip Completed");

    auto bare = KObject::Make<StubAction>(Key("Bare"), StubTiming::Never());
    auto bareState = KObject::Make<ActionState>(ActionRef(bare));
    bareState->Play();
    // A plain stub can neither stop nor skip, so both calls end in the proxy and the trace stays
    // at "Play".
    bareState->Stop();
    bareState->Skip();
    EXPECT_EQ(bare->Trace(), "Play");
    bare->Complete();
    EXPECT_FALSE(bareState->Playing());

    // Without an action there is nothing that could complete, so Play must not leave the state
    // playing.
    auto none = KObject::Make<ActionState>(ActionRef());
    none->Play();
    EXPECT_FALSE(none->Playing());
}

}  // namespace
