#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/AITurnQueue.h"
#include "mechanics/input/InputFixture.h"
#include "mechanics/input/RoundSystem.h"
#include "support/TestEnvironment.h"

namespace inputtest {
namespace {

using kel::basic::KObject;
using kel::game::input::AIInputSystemController;
using kel::game::input::AITurnQueue;
using kel::game::input::IInputSystemPtr;
using kel::game::input::RoundSystem;
using Texts = std::vector<std::string>;

const Key& Human() {
    return unit::Keys::Player().HumanPlayerType;
}
const Key& Computer() {
    return unit::Keys::Player().AIPlayerType;
}
const Key& Forward() {
    return map::Keys::Direction().Forward;
}
const Key& Backward() {
    return map::Keys::Direction().Backward;
}

class Turns : public battlefieldtest::MapTest {
protected:
    // A side of the player with the deck; its hero stands in the slot with full points.
    std::shared_ptr<ScriptedInput> Side(const Key& a_player, const Key& a_type,
                                        const std::vector<Card>& a_deck, std::int32_t a_rad,
                                        int a_lane, int a_node) {
        const unit::FactionPtr side = MakeSide(
            a_player, a_type, a_player == battlefieldtest::Player0() ? Forward() : Backward(),
            a_deck, a_rad + a_deck.front().cost);
        const unit::ActorPtr hero = side->BuildHero();  // pays the hero's cost
        EXPECT_NE(hero, nullptr);
        EXPECT_TRUE(hero->Move(Map().SlotAt(a_lane, a_node, 0)));
        hero->ResetActions();
        return KObject::Make<ScriptedInput>(side);
    }
    // A unit of the side's deck card built into the slot, with full points.
    unit::ActorPtr Build(const ScriptedInput& a_input, const char* a_card, int a_lane, int a_node,
                         int a_slot) {
        a_input.Player()->GenerateRad(a_input.Player()->UnitCost(Key(a_card)));
        const unit::ActorPtr built = a_input.Player()->BuildUnit(Key(a_card));
        EXPECT_NE(built, nullptr);
        EXPECT_TRUE(built->Move(Map().SlotAt(a_lane, a_node, a_slot)));
        built->ResetActions();
        return built;
    }
    // A round system over the inputs and a controller for the first.
    std::shared_ptr<AIInputSystemController> Controller(
        const std::shared_ptr<ScriptedInput>& a_ai, const std::shared_ptr<ScriptedInput>& a_other) {
        m_rounds = KObject::Make<RoundSystem>(std::vector<IInputSystemPtr>{a_ai, a_other}, 30.0F);
        return KObject::Make<AIInputSystemController>(a_ai, m_rounds, &Map().Level());
    }

    std::shared_ptr<RoundSystem> m_rounds;
};

const Card kHero{"Hero", "Hero", 10, 3, 10, 4};
const Card kWeakHero{"Hero", "Hero", 10, 3, 4, 4};
const Card kEnemyHero{"Hero", "Hero", 10, 3, 10, 0};
const Card kRichHero{"Hero", "Hero", 290, 3, 10, 4};

// The computer player's cases, each with the exact commands of one turn.
struct Scenario {
    const char* name;
    battlefieldtest::MapLayout map;
    std::vector<Card> deck;
    std::int32_t rad;
    int heroLane, heroNode;
    int enemyLane, enemyNode;                  // the enemy hero
    std::vector<std::pair<int, int>> fillers;  // own 1-Rad units, 0 points, on the nodes
    Texts trace;
    std::vector<std::pair<int, int>> enemies = {};  // further enemy units, slot 1 of the nodes
    std::vector<std::pair<int, int>> ready = {};    // own "Troop" units, full points, slot 1
};

const std::vector<Scenario>& Scenarios() {
    static const battlefieldtest::MapLayout wide{
        3, 5, 3, {{0, 1, 1, 1}, {1, 1, 2, 1}, {0, 2, 1, 2}}};
    static const std::vector<Scenario> scenarios = {
        // No enemy in the lane: Attack; 20 Rad buys the 15 (20 is not below 20), then nothing is
        // affordable: Fill stops and the hero's last points become Rad.
        {"TwentyRadBuysTheFifteen",
         {},
         {kHero, {"Dear", "Troop", 20}, {"Cheap", "Troop", 15}},
         20,
         1,
         0,
         0,
         4,
         {},
         {"Jump 1.0.0", "Build Cheap", "Rad 4", "Rad 4", "Deactivate", "Jump 1.0.0", "Jump 1.0.1"}},
        // Equal costs: the later card is built, every time.
        {"EqualCostsBuildTheLater",
         {},
         {kHero, {"First", "Troop", 5}, {"Second", "Troop", 5}},
         12,
         1,
         0,
         0,
         4,
         {},
         {"Jump 1.0.0", "Build Second", "Build Second", "Rad 4", "Deactivate", "Jump 1.0.0",
          "Jump 1.0.1", "Jump 1.0.2"}},
        // 300 Rad of own units on 3 lanes of 10 nodes: density 10.0, nothing is built, every
        // point of the hero becomes Rad.
        {"DensityTenBuildsNothing",
         {3, 10, 3, {}},
         {kRichHero, {"Troop", "Troop", 5}},
         100,
         1,
         0,
         0,
         9,
         {{1, 1}, {1, 1}},
         {"Jump 1.0.0", "Rad 4", "Rad 4", "Rad 4", "Deactivate", "Jump 1.0.0", "Jump 1.1.1",
          "Jump 1.1.2"}},
        // The hero's node is full: it steps aside to a node with two free slots and builds
        // there.
        {"FullHeroNodeStepsAside",
         wide,
         {kHero, {"Troop", "Troop", 5}},
         6,
         1,
         1,
         0,
         4,
         {{1, 1}, {1, 1}},
         {"Jump 1.1.0", "Move 1.1.0>2.1.0", "Jump 2.1.0", "Build Troop", "Rad 4", "Deactivate",
          "Jump 2.1.0", "Jump 1.1.1", "Jump 1.1.2", "Jump 2.1.1"}},
        // A unit at its lane's end with nothing in reach skips every point (the hero, who can
        // afford nothing, turns its points into Rad first).
        {"LaneEndSkips",
         {},
         {kHero, {"Troop", "Troop", 50, 2}},
         0,
         2,
         0,
         0,
         0,
         {},
         {"Jump 2.0.0", "Rad 4", "Rad 4", "Rad 4", "Jump 2.0.0", "Jump 1.4.1", "Skip", "Skip",
          "Deactivate"},
         {},
         {{1, 4}}},
        // An enemy two nodes away and armour 4: the hero steps aside towards the lane whose
        // nearest enemy is more than 2 nodes away (a lane without enemies does not stop the
        // walk) and does not shoot; with nothing affordable its points left become Rad.
        {"WeakHeroEscapesSideways",
         wide,
         {kWeakHero, {"Troop", "Troop", 50}},
         0,
         1,
         1,
         2,
         4,
         {},
         {"Jump 1.1.0", "Move 1.1.0>2.1.0", "Jump 2.1.0", "Jump 2.1.0", "Rad 4", "Rad 4",
          "Deactivate", "Jump 2.1.0"},
         {{1, 3}}},
    };
    return scenarios;
}

class ComputerCases : public Turns, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ComputerCases, PlayTheirTurnWithExactCommands) {
    const Scenario& scenario = GetParam();
    LoadMap(scenario.map);
    const auto ai = Side(battlefieldtest::Player0(), Computer(), scenario.deck, scenario.rad,
                         scenario.heroLane, scenario.heroNode);
    const auto enemy = Side(battlefieldtest::Player1(), Human(), {kEnemyHero}, 0,
                            scenario.enemyLane, scenario.enemyNode);
    int slot = 1;
    for (const auto& [lane, node] : scenario.fillers) {
        ai->Player()->GenerateRad(ai->Player()->UnitCost(Key("Troop")));
        const unit::ActorPtr filler = ai->Player()->BuildUnit(Key("Troop"));
        ASSERT_NE(filler, nullptr);
        ASSERT_TRUE(filler->Move(Map().SlotAt(lane, node, slot++)));
    }
    for (const auto& [lane, node] : scenario.enemies) {
        ASSERT_TRUE(battlefieldtest::MakeActor("Enemy", enemy->Player())
                        ->Move(Map().SlotAt(lane, node, 1)));
    }
    for (const auto& [lane, node] : scenario.ready) {
        (void)Build(*ai, "Troop", lane, node, 1);
    }
    const auto controller = Controller(ai, enemy);
    controller->PerformTurn();
    EXPECT_EQ(ai->Trace, scenario.trace);
}

INSTANTIATE_TEST_SUITE_P(Turns, ComputerCases, ::testing::ValuesIn(Scenarios()),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

// A side that refuses everything still ends the computer's turn: every loop leaves after a
// command and a skip that did not lower the points.
TEST_F(Turns, TheComputerLeavesItsLoopsWhenCommandsChangeNothing) {
    LoadMap();
    const auto ai =
        Side(battlefieldtest::Player0(), Computer(), {kHero, {"Troop", "Troop", 5, 2}}, 50, 1, 0);
    const auto enemy = Side(battlefieldtest::Player1(), Human(), {kEnemyHero}, 0, 1, 4);
    (void)Build(*ai, "Troop", 0, 0, 0);
    (void)Build(*ai, "Troop", 2, 0, 0);
    ai->Refusing = true;
    std::int32_t points = 0;
    for (const auto& entry : ai->Player()->BuildUnits().Entries()) {
        points += entry.second->CurrentAction();
    }
    const std::size_t units = ai->Player()->BuildUnits().Count();
    ai->Limit = static_cast<std::size_t>(points) + 3 * units + 8;
    const auto controller = Controller(ai, enemy);
    m_rounds->ActivateFirstPlayer();
    ai->Refusing = true;
    controller->PerformTurn();
    EXPECT_FALSE(ai->LimitBreached) << ::testing::PrintToString(ai->Trace);
    EXPECT_EQ(ai->Trace.back(), "Deactivate");
    EXPECT_EQ(m_rounds->ActivePlayerInput(), enemy);
}

// Computer against computer: each turn starts when the one before it has returned, the first
// player's turn at the match start.
TEST_F(Turns, AChainOfComputerPlayersPlaysOneTurnAfterAnother) {
    LoadMap();
    const auto first = Side(battlefieldtest::Player0(), Computer(), {kHero}, 0, 1, 0);
    const auto second = Side(battlefieldtest::Player1(), Computer(), {kEnemyHero}, 0, 1, 4);
    m_rounds = KObject::Make<RoundSystem>(std::vector<IInputSystemPtr>{first, second}, 30.0F);
    const auto queue = KObject::Make<AITurnQueue>(m_rounds);
    ASSERT_TRUE(
        queue->Add(KObject::Make<AIInputSystemController>(first, m_rounds, &Map().Level())));
    ASSERT_TRUE(
        queue->Add(KObject::Make<AIInputSystemController>(second, m_rounds, &Map().Level())));
    int turns = 0;
    for (const auto& input : {first, second}) {
        input->OnCommand = [&](const std::string& a_command) {
            if (a_command == "Deactivate" && ++turns >= 6) {
                first->HoldTurn = second->HoldTurn = true;  // the match ends here
            }
        };
    }
    ScriptedInput::Deepest = 0;
    queue->Start();
    EXPECT_EQ(queue->PlayedTurns(), 6U);
    EXPECT_EQ(first->Trace.front(), "Jump 1.0.0");
    EXPECT_EQ(ScriptedInput::Deepest, 1);
}

// The round system's turn passing.
TEST_F(Turns, TurnsPassWithIncomeRoundsAndTheHumanTimer) {
    LoadMap();
    const auto human = Side(battlefieldtest::Player0(), Human(), {kHero}, 0, 1, 0);
    const auto other =
        Side(battlefieldtest::Player1(), Computer(), {{"Hero", "Hero", 10, 1, 10, 7}}, 0, 1, 4);
    const auto rounds =
        KObject::Make<RoundSystem>(std::vector<IInputSystemPtr>{human, other}, 2.0F);
    int changes = 0;
    struct Probe : kel::basic::KObject {
        kel::basic::MetaType Type() const override {
            return kel::basic::MetaType(kel::structure::StaticKey<"Probe">());
        }
        int* count = nullptr;
        void onChanged(const kel::basic::BasicSignalParameterPtr&) { ++*count; }
    };
    const auto probe = KObject::Make<Probe>();
    probe->count = &changes;
    ASSERT_TRUE(rounds->Connect(probe.get(), RoundSystem::kActivePlayer(),
                                kel::basic::SlotDelegate(probe.get(), &Probe::onChanged)));
    // Every activation begins a turn and names its player.
    const auto turn = [&] {
        return std::to_string(rounds->TurnsBegun()) + " " +
               (rounds->TurnPlayerInput() == human   ? "human"
                : rounds->TurnPlayerInput() == other ? "other"
                                                     : "none");
    };
    EXPECT_EQ(turn(), "0 none");
    rounds->ActivateFirstPlayer();
    EXPECT_EQ(turn(), "1 human");
    EXPECT_EQ(changes, 0);  // the first activation emits no change and pays nothing
    EXPECT_EQ(human->Player()->RAD(), 0);
    EXPECT_TRUE(rounds->ActivePlayerTimer().Running());

    // A "Completed" from the player not active passes the turn from the active one.
    other->Deactivate();
    EXPECT_EQ(rounds->ActivePlayerInput(), other);
    EXPECT_EQ(turn(), "2 other");
    EXPECT_EQ(other->Player()->RAD(), 7);
    EXPECT_EQ(changes, 1);

    other->Deactivate();  // after the last player a new round; the human's income is 4
    EXPECT_EQ(rounds->ActivePlayerInput(), human);
    EXPECT_EQ(turn(), "3 human");
    EXPECT_EQ(human->Player()->RAD(), 4);
    EXPECT_TRUE(testsupport::EngineLogContains("Next round"));

    StepFrames(150);  // the human's round time runs out
    EXPECT_EQ(rounds->ActivePlayerInput(), other);
    EXPECT_EQ(turn(), "4 other");
    EXPECT_EQ(human->Trace.back(), "Deactivate");
}

}  // namespace
}  // namespace inputtest
