// The computer player's turn on live units of the headless match (the heroes wear the plate,
// armour 5, and shoot; the gun reaches one node and deals 1), with the instant and a delayed
// action stub: Defend searches again when the enemy it kept died, and a side whose hero is dead
// still advances its units and ends its turn.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/support/MatchFixture.h"

namespace {

using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::input::ActionInputSystemPtr;
using kel::game::unit::ActorPtr;
using kel::structure::Key;

// Player0 is the computer, Player1 a human who does nothing; both heroes are built and stand
// where the test puts them.
class ComputerTurnTest : public matchtest::MatchTest,
                         public ::testing::WithParamInterface<StubTiming> {
protected:
    ComputerTurnTest() : MatchTest(GetParam(), matchtest::MatchContentKind::Fixture) {
        const auto& types = kel::game::unit::Keys::Player();
        for (int player = 0; player < 2; ++player) {
            m_inputs.push_back(kel::game::input::ActionInputSystemFactory::Create(
                SideConfiguration(player, player == 0 ? types.AIPlayerType : types.HumanPlayerType),
                &Map().Level(), Loader(), 50));
            m_inputs.back()->BuildHero();
        }
        m_rounds = KObject::Make<kel::game::input::RoundSystem>(
            std::vector<kel::game::input::IInputSystemPtr>{m_inputs[0], m_inputs[1]}, 30.0F);
        m_computer = KObject::Make<kel::game::input::AIInputSystemController>(m_inputs[0], m_rounds,
                                                                              &Map().Level());
    }

    // Moves the unit's model into the slot (the views do not matter to the rules).
    void Place(const ActorPtr& a_unit, int a_lane, int a_node, int a_slot) {
        ASSERT_NE(a_unit, nullptr);
        if (auto* slot = a_unit->CurrentSlot(); slot != nullptr && slot->Actor() == a_unit) {
            slot->Free();
        }
        ASSERT_TRUE(a_unit->Move(Map().SlotAt(a_lane, a_node, a_slot)));
    }
    // A gunner of the side, built with its points and placed.
    ActorPtr Gunner(int a_side, int a_lane, int a_node, int a_slot) {
        ActorPtr gunner =
            m_inputs[static_cast<std::size_t>(a_side)]->Player()->BuildUnit(Key("Gunner"));
        Place(gunner, a_lane, a_node, a_slot);
        return gunner;
    }
    // Plays the computer's turn from its activation.
    void PlayComputerTurn() {
        m_rounds->ActivateFirstPlayer();
        m_computer->PerformTurn();
    }

    std::vector<ActionInputSystemPtr> m_inputs;
    kel::game::input::RoundSystemPtr m_rounds;
    std::shared_ptr<kel::game::input::AIInputSystemController> m_computer;
};

TEST_P(ComputerTurnTest, DefendShootsAnotherEnemyOnceTheKeptOneDied) {
    const ActorPtr hero = m_inputs[0]->Hero();
    const ActorPtr enemyHero = m_inputs[1]->Hero();
    Place(hero, 1, 2, 0);
    // One node ahead: a gunner one blow from death in the first slot, the enemy hero behind it.
    const ActorPtr gunner = Gunner(1, 1, 3, 0);
    Place(enemyHero, 1, 3, 1);
    gunner->AddDamage(1);
    ASSERT_EQ(gunner->Armor(), 1);
    const int heroArmor = enemyHero->Armor();

    PlayComputerTurn();
    EXPECT_FALSE(m_inputs[1]->Player()->OwnsUnit(gunner.get())) << "the first shot killed it";
    EXPECT_EQ(enemyHero->Armor(), heroArmor - 1) << "the second shot searched anew";
    EXPECT_EQ(m_rounds->ActivePlayerInput(), m_inputs[1]) << "the turn ended";
}

TEST_P(ComputerTurnTest, ASideWhoseHeroIsDeadAdvancesItsUnitsAndEndsItsTurn) {
    const ActorPtr gunner = Gunner(0, 1, 0, 1);
    gunner->ResetActions();
    const ActorPtr hero = m_inputs[0]->Hero();
    hero->AddDamage(100);
    ASSERT_FALSE(m_inputs[0]->Player()->OwnsUnit(hero.get()));
    const int rad = m_inputs[0]->Player()->RAD();

    PlayComputerTurn();
    EXPECT_EQ(m_inputs[0]->Player()->RAD(), rad) << "no Fill: nothing built, no Rad made";
    EXPECT_EQ(m_inputs[0]->Player()->BuildUnits().Count(), 1U);
    ASSERT_NE(gunner->CurrentNode(), nullptr);
    EXPECT_EQ(gunner->CurrentSlot(), Map().SlotAt(1, 2, 0)) << "two points, two nodes forward";
    EXPECT_EQ(m_rounds->ActivePlayerInput(), m_inputs[1]) << "the turn ended";
}

INSTANTIATE_TEST_SUITE_P(Timings, ComputerTurnTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const auto& a_info) { return a_info.param.Name(); });

}  // namespace
