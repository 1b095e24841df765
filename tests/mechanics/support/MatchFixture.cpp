/*
 * Prepares a headless match scene from content databases and plays whole matches on it, turning
 * the recorded commands into a result that tests can compare. The constructor installs the
 * databases, loads them and builds the scene with stubbed actions; Deck and SideConfiguration then
 * narrow the scene's decks to chosen designs. PlayMatch wires the sides, referees, round and turn
 * queue together, runs scripted and computer turns, and finally replays the records through the
 * rules oracle. The referee book is the shared state: the wrapped inputs write to it, and the turn
 * loop and the result read from it.
 */
#include "mechanics/support/MatchFixture.h"

#include <optional>
#include <utility>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/AITurnQueue.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/match/MatchSetUp.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace matchtest {

using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::input::IInputSystemPtr;
using kel::game::unit::FactionPtr;
using kel::structure::Key;

// Must run before MatchContent::Load, which the constructor calls straight after it. The fixture
// kind writes two databases, the shipped kind a third one with the translations.
void InstallContent(MatchContentKind a_kind) {
    const bool shipped = a_kind == MatchContentKind::Shipped;
    testsupport::WriteResource(kel::match::MatchContent::kDatabase,
                               testsupport::ReadFile(shipped ? VANDREL_UNITS_PARTS_IMAGE
                                                             : VANDREL_FIXTURE_UNITS_PARTS_IMAGE));
    testsupport::WriteResource(
        kel::match::MatchContent::kConfigurationDatabase,
        testsupport::ReadFile(shipped ? VANDREL_USER_CONFIGURATION_IMAGE
                                      : VANDREL_FIXTURE_USER_CONFIGURATION_IMAGE));
    if (shipped) {
        testsupport::WriteResource("DB/Translations.db",
                                   testsupport::ReadFile(VANDREL_TRANSLATIONS_IMAGE));
    }
}

MatchTest::MatchTest(StubTiming a_timing, MatchContentKind a_content) : m_timing(a_timing) {
    kel::game::crafting::Constants::Init(3, 4);
    kel::StartLibrary();
    // The content databases, as the game finds them.
    InstallContent(a_content);
    std::optional<kel::match::MatchContent> content = kel::match::MatchContent::Load();
    EXPECT_TRUE(content.has_value());
    // Captures the timing by value, because the scene's actions keep using this maker after the
    // constructor has returned.
    const kel::game::unit::engine::ActionMaker stubs = [a_timing](platform::SceneObject& a_holder) {
        return a_holder.AddBehavior<battlefieldtest::StubActionKBehavior>(a_timing);
    };
    kel::match::MatchSceneActions actions;
    actions.weapon = stubs;
    actions.death = stubs;
    // Instant timing gives a latency of 0, and any other kind gives 1.
    actions.pathLatency = a_timing.kind == StubTiming::Kind::Instant ? 0 : 1;
    // If loading failed, the expectation above has already recorded it, and an empty content
    // stands in so that there is no read from an empty optional.
    m_scene = std::make_unique<kel::match::MatchScene>(
        Engine(), content.has_value() ? std::move(*content) : kel::match::MatchContent(), actions);
    EXPECT_TRUE(m_scene->Ready());
}

// The destructor body runs before members are destroyed, so the hit stubs are taken out while the
// scene still exists.
MatchTest::~MatchTest() {
    battlefieldtest::UninstallHitStubs();
}

// The deck's first configuration always stays in front, so the deck must not be empty. The rest
// follow the order of a_designs, not that of the deck: {"Gunner", "Brute"} gives the first
// configuration, then Gunner, then Brute. A name given twice is added twice, and a name the deck
// lacks adds nothing.
kel::game::configuration::DeckConfigurationPtr MatchTest::Deck(
    const std::vector<std::string>& a_designs, const Key& a_faction) const {
    const auto deck = m_scene->Deck(kel::match::MatchSide{a_faction, 0, {}});
    if (deck == nullptr) {
        ADD_FAILURE() << "no deck of " << a_faction.FullPath();
        return nullptr;
    }
    const auto& all = deck->UnitConfigurations();
    std::vector<kel::game::configuration::UnitConfigurationPtr> designs{all.front()};
    for (const std::string& name : a_designs) {
        // Starts at 1 because the first configuration is already in the list.
        for (std::size_t i = 1; i < all.size(); ++i) {
            if (all[i]->ConfigName() == name) {
                designs.push_back(all[i]);
            }
        }
    }
    return std::make_shared<kel::game::configuration::DeckConfiguration>(
        deck->ConfigId(), deck->ConfigName(), deck->Hero(), std::move(designs));
}

kel::game::unit::FactionConfigurationPtr MatchTest::SideConfiguration(
    int a_player, const Key& a_playerType, const std::vector<std::string>& a_designs,
    const Key& a_faction) const {
    const auto side =
        m_scene->SideConfiguration(a_player, a_playerType, kel::match::MatchSide{a_faction, 0, {}});
    if (side == nullptr) {
        ADD_FAILURE() << "no side of " << a_faction.FullPath();
        return nullptr;
    }
    // Configurations are rebuilt instead of altered: every value is taken over from the scene's
    // side except the deck, which is the narrowed one.
    return std::make_shared<kel::game::unit::FactionConfiguration>(
        side->PlayerId(), side->PlayerType(), side->FactionType(), side->HeroUnitType(),
        side->Color(), side->StartPosition(), side->ForwardDirection(), Deck(a_designs, a_faction));
}

kel::match::MatchState MatchTest::State(const std::vector<FactionPtr>& a_sides,
                                        const std::string& a_active) {
    return kel::match::Capture(Map().Level(), a_sides, a_active);
}

// Indents by two spaces per depth, so a command at depth 2 starts after four. Empty fields are
// left out, and a path step with lane 1, node 2 and slot 0 reads "1/2/0".
std::string TraceLine(const CommandRecord& a_record, bool a_withHash) {
    std::string line = std::string(static_cast<std::size_t>(a_record.depth) * 2, ' ') +
                       CommandName(a_record.command) + " " + a_record.player;
    if (!a_record.selected.empty()) {
        line += " by " + a_record.selected;
    }
    if (!a_record.target.empty()) {
        line += " at " + a_record.target;
    }
    // The amount is written for these two commands alone; other lines carry none.
    if (a_record.command == Command::GenerateRad || a_record.command == Command::BuildUnit) {
        line += " " + std::to_string(a_record.amount);
    }
    for (const kel::match::Place& place : a_record.path) {
        line += " " + std::to_string(place.lane) + "/" + std::to_string(place.node) + "/" +
                std::to_string(place.slot);
    }
    if (a_withHash) {
        line += " -> " + kel::match::HexHash(a_record.after.Hash());
    }
    return line;
}

// The order matters: the book and its state callback exist before the sides are set up, the
// controllers are queued before the heroes are built, and both heroes stand before the queue
// starts.
MatchResult MatchTest::PlayMatch(const MatchSetup& a_setup) {
    const Key& aiType = kel::game::unit::Keys::Player().AIPlayerType;
    const Key& humanType = kel::game::unit::Keys::Player().HumanPlayerType;
    kel::match::MatchPlan plan;
    plan.seed = a_setup.seed;
    for (std::size_t side = 0; side < 2; ++side) {
        plan.playerTypes[side] = a_setup.computer[side] ? aiType : humanType;
    }
    plan.roundCap = a_setup.roundCap;
    plan.commandLimit = a_setup.commandLimit;
    auto book = std::make_shared<RefereeBook>();
    kel::game::input::RoundSystemPtr round;
    // The book stores this callback, so it captures a plain pointer to the book; a shared one
    // would make the book keep itself alive. The round is captured by reference because it is made
    // further down, and until then the active player is empty. The callback is valid only while
    // this call runs.
    book->state = [this, own = book.get(), &round] {
        const FactionPtr active = round != nullptr ? round->ActivePlayer() : nullptr;
        return State(own->sides, active != nullptr ? active->Id().FullPath() : "");
    };
    kel::match::MatchSides match = kel::match::SetUpMatch(
        *m_scene, plan, book, [&book](IInputSystemPtr a_input, std::size_t) -> IInputSystemPtr {
            return KObject::Make<Referee>(std::move(a_input), book);
        });
    if (!match.error.empty()) {
        ADD_FAILURE() << match.error;
        return MatchResult{};
    }
    const std::vector<IInputSystemPtr> players = std::move(match.players);
    const std::vector<FactionPtr>& sides = book->sides;
    round = KObject::Make<kel::game::input::RoundSystem>(players, 30.0F);
    const auto queue = KObject::Make<kel::game::input::AITurnQueue>(round);
    for (int player = 0; player < 2; ++player) {
        if (a_setup.computer[player]) {
            (void)queue->Add(KObject::Make<kel::game::input::AIInputSystemController>(
                players[static_cast<std::size_t>(player)], round, &Map().Level()));
        }
    }
    for (const auto& player : players) {
        player->BuildHero();
    }
    queue->Start();
    // Human turns: the script plays, then the turn ends unless the script ended it; the
    // computer's turns run inside the human's last command.
    for (int turn = 0; !book->finished && turn < 4 * (a_setup.roundCap + 2); ++turn) {
        const FactionPtr active = round->ActivePlayer();
        const std::size_t index = active == sides[0] ? 0 : 1;
        if (a_setup.computer[index]) {
            break;  // the computer's turns are the queue's
        }
        // A side without a script simply has its turn ended below.
        if (a_setup.scripts[index]) {
            a_setup.scripts[index](*players[index], book->countRounds());
        }
        if (round->ActivePlayer() == active) {
            players[index]->Deactivate();
        }
    }
    StepFrames(20);  // let delayed actions run out
    const kel::match::MatchResult outcome = kel::match::ReadResult(*book, round.get());
    MatchResult result;
    result.rounds = outcome.rounds;
    result.winner = outcome.winner;
    result.final = outcome.final;
    result.hash = outcome.hash;
    result.commands = outcome.commands;

    RulesOracle oracle(RulesMap());
    // Records are checked in the order they were made. Each gives two lines, one with the hash of
    // the state after it and one without, so commands can be compared even where states differ.
    for (const CommandRecord& record : book->records) {
        result.trace.push_back(TraceLine(record, true));
        result.commandsOnly.push_back(TraceLine(record, false));
        // The full state text of every record is kept only on request.
        if (a_setup.keepStates) {
            result.states.push_back(record.after.ToText());
        }
        (void)oracle.Check(record);
    }
    result.violations = oracle.Violations();
    result.limitBreached = book->limitBreached;
    result.turnFaults = book->turnFaults;
    return result;
}

}  // namespace matchtest
