// The match controller: a match against the computer set up from the stored configuration and
// played to its end with instant and with delayed actions, the same seed giving the same match,
// the computer moving first, every unit back in its pool at the end, and set-ups it refuses.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/level/GameController.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/match/MatchSetUp.h"
#include "mechanics/match/MatchState.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::StubTiming;
using gameflowtest::Mission;
using gameflowtest::RecordingGameUI;
using kel::basic::KObject;
using kel::structure::Key;
using vandrel::level::GameController;
using MissionPlayer = vandrel::missionsystem::AbstractMission::MissionPlayer;

// Plays whole matches through GameController and looks at what each one leaves behind. MatchRun is
// a fixture used as an ordinary object: a test constructs it, calls Play and judges the Outcome
// that comes back, so the expectations stay in the tests. Inside Play the order matters: the
// configuration is stored before Init, the units and their pools are read before Finish, and the
// pools are compared after it. The last two tests drive the controller by hand instead, for a
// match of two persons and for set-ups that must stay in Created.
const Key kHuman("HumanPlayerType");
const Key kComputer("AIPlayerType");

// The defaults count as failure: when Play returns early, heroOut, endStateKept and
// computerIdleAfterEnd are still false and standing is 0, which the first test rejects.
struct Outcome {
    GameController::State afterInit = GameController::State::Created;
    GameController::State state = GameController::State::Created;
    int starts = 0;
    std::string activeAtStart;
    std::vector<std::string> aiPlayers;
    int turns = 0;
    bool heroOut = false;
    // One entry for each pass of the turn loop, so comparing two of these vectors also compares
    // the length of the matches.
    std::vector<std::uint64_t> hashes;  // the match state after every human turn
    std::size_t standing = 0;           // units on the map when the match ended
    // One line for each broken expectation, so a unit can appear twice; empty means that every
    // unit went back.
    std::vector<std::string> notPooled;
    bool computerIdleAfterEnd = false;
    bool endStateKept = false;  // the controller's end state is the battlefield at the end
};

// One match on a fresh engine: the player (the Council) against the computer (the Vuzu), each
// with the faction's first shipped deck; the player's turns are played by a computer player
// of his own, as a test stands in for the screen.
class MatchRun : public gameflowtest::GameflowTest {
public:
    using GameflowTest::Configure;
    using GameflowTest::Loader;
    using GameflowTest::Map;
    using GameflowTest::Store;
    explicit MatchRun(StubTiming a_timing) : GameflowTest(a_timing), m_timing(a_timing) {}
    // gtest's Test class is abstract until TestBody is defined; the empty body lets a test create
    // a MatchRun as a local variable.
    void TestBody() override {}

    // The cap bounds a match that never ends: Play then still finishes it and returns, with
    // heroOut false.
    Outcome Play(std::uint32_t a_seed, bool a_computerFirst, int a_turnCap = 120) {
        // Seeded before the configuration and the controller are made, so that random draws during
        // set-up repeat as well as those in play.
        Engine().Random().Seed(a_seed);
        auto configuration =
            Configure(Mission({MissionPlayer{kComputer, Key("Vuzu"), DeckId(Key("Vuzu"))}}));
        const auto players = configuration->Players();
        for (const auto& deck : Scene().DeckStore()->DeckConfigurations()) {
            if (deck->ConfigId() == DeckId(Key("Council"))) {
                // The mission names a deck for the computer only, so the person's is looked up in
                // the store by its id. Without a match, players[0] keeps what Configure gave him.
                players[0]->SetDeck(deck, nullptr);  // the lobby's deck choice
            }
        }
        if (a_computerFirst) {
            configuration->SortPlayers({players[1], players[0]});
        }
        // Init is called without an argument below and so depends on a configuration having been
        // stored first.
        Store(configuration);
        const auto ui = KObject::Make<RecordingGameUI>();
        const auto controller =
            KObject::Make<GameController>(vandrel::level::MatchStage{&Map().Level(), Loader()}, ui);
        controller->Init();

        Outcome outcome;
        // Read before any frame is stepped: the running state and the single start must be reached
        // inside Init itself.
        outcome.afterInit = controller->GetState();
        outcome.starts = ui->starts;
        outcome.activeAtStart = ui->activeAtStart;
        for (const auto& [id, ai] : controller->AIPlayers()) {
            outcome.aiPlayers.push_back(id.FullPath());
        }
        const auto& inputs = controller->PlayerInputs();
        const auto& round = controller->RoundSystem();
        // Everything below indexes two sides and uses the round system, so a failed set-up has to
        // leave here.
        if (inputs.size() != 2 || round == nullptr) {
            return outcome;
        }
        std::vector<kel::game::unit::FactionPtr> sides;
        kel::game::input::IInputSystemPtr human;
        for (const auto& input : inputs) {
            sides.push_back(input->Player());
            // Found by type and not by position, so the search holds whichever side moves first.
            if (input->Player()->Configuration()->PlayerType() == kHuman) {
                human = input;
            }
        }
        // Made by the test on the person's own input; Play has to call PerformTurn itself whenever
        // the person is active.
        const auto stand =
            KObject::Make<kel::game::input::AIInputSystemController>(human, round, &Map().Level());
        const auto over = [&] {
            return kel::match::HeroOut(sides[0]) || kel::match::HeroOut(sides[1]);
        };
        // The hero check comes before each pass, so nobody moves after a hero is out. With a cap
        // of 1 there is at most one pass and one hash.
        for (; outcome.turns < a_turnCap && !over(); ++outcome.turns) {
            if (round->ActivePlayer() == human->Player()) {
                stand->PerformTurn();  // the computer's turn follows inside its last command
            }
            // One frame more than the timing's own count, so that delayed actions can finish
            // before the state is hashed.
            StepFrames(m_timing.frames + 1);
            const auto active = round->ActivePlayer();
            outcome.hashes.push_back(
                kel::match::Capture(Map().Level(), sides, active ? active->Id().FullPath() : "")
                    .Hash());
        }
        outcome.heroOut = over();

        // The units standing at the end, by their pools (design and player).
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> waiting;
        // The keys are kept beside each unit because WaitingCount asks for them again after the
        // end, while the maps are keyed by their hashes.
        std::vector<std::pair<kel::game::unit::ActorPtr, std::pair<Key, Key>>> units;
        for (const auto& side : sides) {
            for (const auto& [id, unit] : side->BuildUnits()) {
                const Key design = unit->UnitConfiguration()->ConfigId();
                units.push_back({unit, {design, side->Id()}});
                // Assigned and not added up: units of one design and side share a pool, and its
                // count does not change during this loop.
                waiting[{design.Hash(), side->Id().Hash()}] =
                    Loader()->WaitingCount(design, side->Id());
            }
        }
        outcome.standing = units.size();
        const auto activeAtEnd = round->ActivePlayer();
        // Taken before Finish, since the end sends the units back and the battlefield could no
        // longer be compared with EndState.
        const kel::match::MatchState atEnd = kel::match::Capture(
            Map().Level(), sides, activeAtEnd ? activeAtEnd->Id().FullPath() : "");
        ui->Finish();
        outcome.state = controller->GetState();
        outcome.endStateKept = controller->EndState() == atEnd;
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> returned;
        for (const auto& [unit, pool] : units) {
            // All units are counted before any pool is checked, because each check needs the full
            // number returned to that pool.
            ++returned[{pool.first.Hash(), pool.second.Hash()}];
            if (unit->CurrentSlot() != nullptr) {
                outcome.notPooled.push_back(unit->Id().FullPath() + " keeps its slot");
            }
        }
        for (const auto& [unit, pool] : units) {
            const auto key = std::make_pair(pool.first.Hash(), pool.second.Hash());
            // With 3 units waiting before the end and 2 of the same pool standing, 5 must wait
            // now; 4 would report both units, as the count cannot tell which one is absent.
            if (Loader()->WaitingCount(pool.first, pool.second) != waiting[key] + returned[key]) {
                outcome.notPooled.push_back(unit->Id().FullPath() + " is not in its pool");
            }
        }
        ui->Finish();  // a second end changes nothing
        // After the end the computer takes no turn: the turn passed to it stays with it.
        if (round->ActivePlayer() == human->Player()) {
            human->Deactivate();
        }
        const auto computer = round->ActivePlayer();
        StepFrames(m_timing.frames + 1);
        // A computer that still played would end its turn and hand it on, so the same active
        // player after the frames shows that it did nothing.
        outcome.computerIdleAfterEnd =
            computer != nullptr && computer != human->Player() && round->ActivePlayer() == computer;
        return outcome;
    }

private:
    StubTiming m_timing;
};

// Carries only the timing; the engine belongs to the MatchRun that each test constructs.
class GameControllerMatchTest : public ::testing::TestWithParam<StubTiming> {};

}  // namespace

TEST_P(GameControllerMatchTest, AMatchAgainstTheComputerIsPlayedToItsEndAndEveryUnitGoesBack) {
    MatchRun run(GetParam());
    const Outcome first = run.Play(7, false);
    EXPECT_EQ(first.afterInit, GameController::State::Running) << "no network: at once";
    EXPECT_EQ(first.starts, 1);
    EXPECT_EQ(first.activeAtStart, "HumanPlayerType0");
    EXPECT_EQ(first.aiPlayers, std::vector<std::string>{"AIPlayerType1"});
    EXPECT_TRUE(first.heroOut) << "after " << first.turns << " turns";
    EXPECT_GT(first.standing, 2u) << "units were built";
    EXPECT_EQ(first.notPooled, std::vector<std::string>{});
    EXPECT_EQ(first.state, GameController::State::Ended);
    EXPECT_TRUE(first.computerIdleAfterEnd);
    EXPECT_TRUE(first.endStateKept) << "taken before the units went back";

    // The scene serves the next match as it served this one: the same seed, the same match.
    const Outcome again = run.Play(7, false);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(again.notPooled, std::vector<std::string>{});
}

TEST_P(GameControllerMatchTest, AComputerMovingFirstPlaysItsTurnBeforeTheScreenStarts) {
    MatchRun run(GetParam());
    // One pass is enough, as the computer's first turn falls inside Init. The match is then ended
    // by Finish with units still standing, and they must go back all the same.
    const Outcome outcome = run.Play(3, true, 1);
    EXPECT_EQ(outcome.starts, 1);
    EXPECT_EQ(outcome.activeAtStart, "HumanPlayerType0") << "the computer's first turn is over";
    EXPECT_EQ(outcome.notPooled, std::vector<std::string>{});
}

// The last argument turns the timing's name into the test's suffix, which gtest requires to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Timings, GameControllerMatchTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const auto& a_info) { return a_info.param.Name(); });

TEST(GameControllerTest, AHotseatMatchHasNoComputerAndStartsWithTheFirstPlayer) {
    MatchRun run(StubTiming::Instant());
    auto configuration = run.Configure(
        Mission({MissionPlayer{kHuman, Key("Council"), Key::Null()}}, Key("Council")));
    // Asserted because the inputs are indexed below.
    ASSERT_EQ(configuration->Players().size(), 2u);
    MatchRun::Store(configuration);
    const auto ui = KObject::Make<RecordingGameUI>();
    const auto controller = KObject::Make<GameController>(
        vandrel::level::MatchStage{&run.Map().Level(), run.Loader()}, ui);
    controller->Init();
    EXPECT_EQ(controller->GetState(), GameController::State::Running);
    EXPECT_TRUE(controller->AIPlayers().empty());
    EXPECT_EQ(controller->PlayerInputs().size(), 2u);
    EXPECT_EQ(ui->inits, 1);
    EXPECT_EQ(ui->starts, 1);
    EXPECT_EQ(ui->activeAtStart, "HumanPlayerType0");
    // No frame is stepped afterwards: the turn must pass within this call.
    controller->PlayerInputs()[0]->Deactivate();
    EXPECT_EQ(controller->RoundSystem()->ActivePlayer(), controller->PlayerInputs()[1]->Player())
        << "the second player at the device has the next turn";
    ui->Finish();
    EXPECT_EQ(controller->GetState(), GameController::State::Ended);
}

TEST(GameControllerTest, WithoutAConfigurationOfPlayersOrANetworkSeatNothingIsSetUp) {
    MatchRun run(StubTiming::Instant());
    const vandrel::level::MatchStage stage{&run.Map().Level(), run.Loader()};
    const auto ui = KObject::Make<RecordingGameUI>();
    const auto nothingStored = KObject::Make<GameController>(stage, ui);
    // Nothing has been stored on this fresh fixture, so Init has no configuration to find.
    nothingStored->Init();
    EXPECT_EQ(nothingStored->GetState(), GameController::State::Created);

    // The mission does not fit the map: the configuration holds no player.
    const auto empty = run.Configure(
        Mission(std::vector<MissionPlayer>(2, MissionPlayer{kComputer, Key("Vuzu"), Key::Null()})));
    ASSERT_TRUE(empty->Players().empty());
    const auto noPlayers = KObject::Make<GameController>(stage, ui);
    noPlayers->Init(empty);
    EXPECT_EQ(noPlayers->GetState(), GameController::State::Created);
    // One message from each of the two controllers above: a missing configuration and one without
    // players are refused alike.
    EXPECT_EQ(testsupport::EngineLogCount("GameController finds no GameConfiguration"), 2u);

    // A network match needs the device's connector.
    auto network = run.Configure(Mission({}));
    (void)network->AddPlayer(Key("NetworkPlayerType"), Key("Vuzu"));
    const auto noSeat = KObject::Make<GameController>(stage, ui);
    noSeat->Init(network);
    EXPECT_EQ(noSeat->GetState(), GameController::State::Created);
    EXPECT_TRUE(testsupport::EngineLogContains("GameController has no network connector"));
    // All three controllers share this ui, so the zero covers every refused set-up.
    EXPECT_EQ(ui->inits, 0);
}
