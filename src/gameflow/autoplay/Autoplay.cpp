/*
 * Plays the game unattended by pressing its own buttons, one step at a time, as a state machine
 * advanced once per engine frame. Each step looks for the scene or state it needs, returns
 * unchanged while that is not ready, and otherwise acts and enters the next step. Match roads go
 * through the mission map, lobby and deck choice to a match played by the computer; the
 * headquarters road runs journaled operations under a manual clock instead. Each step has a frame
 * and a time limit, and both success and failure end in Done, on a network run by way of Leave.
 */
#include "gameflow/autoplay/Autoplay.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/unit/Keys.h"
#include "content/deck/DeckEntry.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "gameflow/autoplay/HeadquartersVisit.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/menu/MenuFrames.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "gameflow/missionsystem/Keys.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionMapSceneEntry.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/base/BaseRoom.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkMatch.h"
#include "platform/Clock.h"
#include "platform/multiplayer/MultiplayerClient.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Keys.h"

namespace vandrel::autoplay {

using kel::structure::Key;

namespace {

constexpr const char* kTag = "Autoplay";
// Sent with the ping on leaving; a pong with this value answers that ping and not an earlier one.
constexpr std::int32_t kLeaveNonce = 0x41757470;
// The fewest frames the Leave step lasts, even when the relay has answered or no answer is
// awaited.
constexpr int kSettleFrames = 20;

// Match roads run from Faction through Play in this order, then through Leave if a network client
// is connected. The headquarters road goes Faction, Headquarters, Visit, Done. A failure may leave
// from any step.
enum class Step {
    Faction,
    Headquarters,
    MissionMap,
    Lobby,
    Deck,
    Start,
    Match,
    Play,
    Visit,
    Leave,
    Done
};

// The texts complete the phrase "waiting for" in the log and in the timeout problem. They are
// literals, so the returned view stays valid after the driver is gone.
constexpr std::string_view StepName(Step a_step) {
    switch (a_step) {
        case Step::Faction:
            return "the campaign selection";
        case Step::Headquarters:
            return "the headquarters";
        case Step::MissionMap:
            return "the mission map";
        case Step::Lobby:
            return "the lobby";
        case Step::Deck:
            return "the deck choice";
        case Step::Start:
            return "the lobby's start (in a network lobby: the other player with his deck)";
        case Step::Match:
            return "the match to be set up (in a network match: the other player's start)";
        case Step::Play:
            return "the match to end";
        case Step::Visit:
            return "the headquarters operations";
        case Step::Leave:
            return "the relay to take the last calls";
        case Step::Done:
            return "nothing";
    }
    return "nothing";
}

// Presses the button as its view does on a release over it.
void Release(kel::ui::Button& a_button) {
    (void)a_button.TrySetProperty(
        kel::ui::Keys::Signal::Input().State,
        kel::Box(std::make_shared<const kel::ui::ButtonState>(
            nullptr, kel::ui::Keys::Signal::Input().Released, platform::Vector2{},
            platform::Vector2{}, Key::Null())));
}

}  // namespace

// Counts distinct owners of the heroes left, not the heroes: two heroes of one owner still make
// that owner the winner. Heroes of two owners, or no hero at all, give "none".
std::string Winner(const kel::match::MatchState& a_state) {
    std::set<std::string> owners;
    for (const kel::match::UnitState& unit : a_state.units) {
        if (unit.hero) {
            owners.insert(unit.owner);
        }
    }
    return owners.size() == 1 ? *owners.begin() : "none";
}

std::string AutoplayResult::Line() const {
    if (!finished) {
        return "autoplay: unfinished: " + problem;
    }
    if (road == Road::Headquarters) {
        return "autoplay: headquarters, operations " + std::to_string(operations) + ", Rad " +
               std::to_string(rad);
    }
    return "autoplay: winner " + winner + ", turns " + std::to_string(turns) + ", state " + state +
           ", mission " + mission;
}

struct AutoplayDriver::Run {
    // The journal is read first, because the distance it has reached sets the clock. If it reached
    // 3600 seconds, the clock starts one hour after kJournalStartTicks, so a resumed visit goes on
    // in time where the last one stopped.
    Run(platform::Engine& a_engine, AutoplayOptions a_options)
        : engine(a_engine), options(std::move(a_options)) {
        result.road = options.road;
        if (options.road == Road::Headquarters) {
            // The journal's clock, installed before anything of the headquarters reads the time.
            reached = HeadquartersJournal::Read(options.journal);
            // A clock supplied by the host lets it share the visit's time; without one the run
            // uses its own.
            clock = options.visitClock != nullptr ? options.visitClock : &ownClock;
            clock->Set(kJournalStartTicks);
            clock->AdvanceSeconds(reached.seconds);
            previousClock = platform::SetClock(clock);
            journal.emplace(options.journal);
        }
        enter(Step::Faction);
    }
    ~Run() {
        // The visit works with the journal and the clock, so it goes before either of them.
        visit.reset();
        // ownClock dies with this object, so the platform must get its previous clock back first
        // or it would keep a dangling pointer. A clock supplied by the host stays installed, and
        // on the match roads clock is null and nothing was replaced.
        if (clock == &ownClock) {
            (void)platform::SetClock(previousClock);
        }
    }
    // clock may point at this object's own member, which a copy would still refer to.
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    platform::Engine& engine;
    AutoplayOptions options;
    AutoplayResult result;
    Step step = Step::Faction;
    AutoplayOptions::Clock::time_point stepBegan;
    std::int64_t stepFrame = 0;
    // Held from the Lobby step until the start button is pressed.
    std::shared_ptr<lobby::MissionMapConfigFrame> lobby;
    level::GameControllerPtr controller;
    kel::game::input::IInputSystemPtr own;
    kel::game::input::AIInputSystemControllerPtr computer;
    std::int64_t playedTurn = -1;  // TurnsBegun at the own turn played last
    // Not owned; null when no pong is awaited.
    platform::multiplayer::MultiplayerClient* flushed = nullptr;
    // The headquarters road.
    platform::ManualClock ownClock;
    platform::ManualClock* clock = nullptr;  // the host's or its own
    platform::IClock* previousClock = nullptr;
    std::optional<HeadquartersJournal> journal;
    HeadquartersJournal::Reached reached;
    base::BaseStateManagerPtr headquarters;
    std::unique_ptr<HeadquartersVisit> visit;
    int tickWait = 0;  // frames left before the completions of a clock step are journaled

    // Restarts both measures of the step's limit. The time comes from options.clock, separate from
    // the manual clock that the visit moves.
    void enter(Step a_step) {
        step = a_step;
        stepBegan = options.clock();
        stepFrame = 0;
        if (a_step != Step::Done) {
            kel::debug::Logger::Log(kTag, "waiting for " + std::string(StepName(a_step)));
        }
    }

    // The problem is recorded before leaving, so a network run still leaves its room in order and
    // keeps this result through the Leave step.
    void fail(const std::string& a_problem) {
        result.finished = false;
        result.problem = a_problem;
        kel::debug::Logger::Error(kTag, a_problem);
        leaveOrFinish();
    }

    // Callers set result.turns first, because the result line is logged here.
    void finish(const kel::match::MatchState& a_state) {
        result.finished = true;
        result.winner = Winner(a_state);
        result.state = kel::match::HexHash(a_state.Hash());
        kel::debug::Logger::Log(kTag, result.Line() + "; the battlefield:\n" + a_state.ToText());
        leaveOrFinish();
    }

    // A network run leaves the room and waits for the relay's answer to a ping sent after the
    // leave: the relay then has everything sent before it, so the other device gets the last
    // calls before it hears that this one left.
    void leaveOrFinish() {
        kel::network::NetworkConnector* connector = kel::network::NetworkConnector::Instance();
        platform::multiplayer::IMultiplayerClient* client =
            connector != nullptr ? connector->Client() : nullptr;
        // Nothing has to be flushed without a network road or a connected client, so the run ends
        // at once.
        if (options.road != Road::Network || client == nullptr ||
            client->State() == platform::multiplayer::ConnectionState::Disconnected) {
            enter(Step::Done);
            return;
        }
        if (client->InRoom()) {
            (void)client->LeaveRoom();
        }
        // Only this concrete client is asked for a ping. With another client, or when the ping
        // cannot be sent, there is no answer to wait for and the Leave step lasts just its settle
        // frames.
        flushed = dynamic_cast<platform::multiplayer::MultiplayerClient*>(client);
        if (flushed != nullptr && !flushed->Ping(kLeaveNonce)) {
            flushed = nullptr;
        }
        enter(Step::Leave);
    }

    // Either limit ends the step. The frame is counted before this check, so with stepFrames at
    // 100 the step acts on calls 1 to 100 and times out on call 101.
    [[nodiscard]] bool overTime() const {
        return stepFrame > options.stepFrames || options.clock() - stepBegan > options.stepLimit;
    }

    // Gives true while the run needs more frames. The call that reaches Done already gives false.
    bool advance() {
        if (step == Step::Done) {
            return false;
        }
        ++stepFrame;
        if (overTime()) {
            const std::string what(StepName(step));
            // A timeout while leaving must not go through fail, which would enter Leave again and
            // overwrite the result of the match.
            if (step == Step::Leave) {
                kel::debug::Logger::Warning(kTag, "the relay did not answer before the end");
                disconnect();
                enter(Step::Done);
                return false;
            }
            fail(kel::Format("timed out after {0} frames waiting for {1}", stepFrame, what));
            // On a network run fail has entered Leave, so the driver still has to be advanced.
            return step != Step::Done;
        }
        switch (step) {
            case Step::Faction:
                chooseFaction();
                break;
            case Step::Headquarters:
                if (options.road == Road::Headquarters) {
                    openDeckOverview();
                } else {
                    openMissionMap();
                }
                break;
            case Step::MissionMap:
                openBriefing();
                break;
            case Step::Lobby:
                openDeckChoice();
                break;
            case Step::Deck:
                chooseDeck();
                break;
            case Step::Start:
                pressStart();
                break;
            case Step::Match:
                takeMatch();
                break;
            case Step::Play:
                play();
                break;
            case Step::Visit:
                visitOnce();
                break;
            case Step::Leave:
                // Goes on once the settle frames are over and the pong has come, none is awaited,
                // or the connection is already down.
                if (stepFrame >= kSettleFrames &&
                    (flushed == nullptr || flushed->LastPong() == kLeaveNonce ||
                     flushed->State() == platform::multiplayer::ConnectionState::Disconnected)) {
                    disconnect();
                    enter(Step::Done);
                }
                break;
            case Step::Done:
                break;
        }
        return step != Step::Done;
    }

    static void disconnect() {
        if (kel::network::NetworkConnector* connector = kel::network::NetworkConnector::Instance()) {
            connector->Disconnect();
        }
    }

    void chooseFaction() {
        // The base room is looked for first: if it is loaded, the campaign selection is skipped.
        if (auto* base = engine.FindObjectOfType<base::BaseRoomControllerSceneEntry>();
            base != nullptr && base->Room() != nullptr) {
            enter(Step::Headquarters);  // a faction is chosen already
            return;
        }
        auto* entry = engine.FindObjectOfType<menu::CampaignSelectionSceneEntry>();
        if (entry == nullptr || entry->Frame() == nullptr) {
            return;
        }
        const auto& keys = unit::Keys::Faction();
        // Any faction other than Vuzu takes the Council button.
        const kel::ui::ButtonPtr& button = options.faction == keys.Vuzu
                                               ? entry->Frame()->VuzuPlayerButton()
                                               : entry->Frame()->CouncilPlayerButton();
        if (button == nullptr) {
            fail("the campaign selection has no button of " + options.faction.FullPath());
            return;
        }
        Release(*button);
        enter(Step::Headquarters);
    }

    void openMissionMap() {
        auto* base = engine.FindObjectOfType<base::BaseRoomControllerSceneEntry>();
        if (base == nullptr || base->Room() == nullptr) {
            return;
        }
        const Key& missionMap = missionsystem::MissionMapSceneEntry::kMissionMap();
        // The terminal is used when the room has one, so that the run takes the same way as a
        // player.
        for (const auto& terminal : base->Room()->Terminals()) {
            if (terminal != nullptr && terminal->Id() == missionMap) {
                terminal->Interact();
                enter(Step::MissionMap);
                return;
            }
        }
        // A room without the map's terminal: the map opens as the terminal would open it.
        (void)kel::scene::SceneRequests::Push(missionMap, true, kel::scene::PushMode::Additive);
        enter(Step::MissionMap);
    }

    void openBriefing() {
        auto* entry = engine.FindObjectOfType<missionsystem::MissionMapSceneEntry>();
        if (entry == nullptr || entry->Controller() == nullptr || entry->Window() == nullptr) {
            return;
        }
        const auto& types = missionsystem::Keys::Types();
        const bool story = options.road == Road::Story;
        const Key& kind = story ? types.Story : types.Multiplayer;
        std::vector<missionsystem::AbstractMissionPtr> missions;
        // A story run takes only missions of the chosen faction; a network run goes by the mission
        // type alone.
        for (const auto& mission : entry->Controller()->AvailableMissions()) {
            if (mission != nullptr && mission->MissionType() == kind &&
                (!story || mission->Faction() == options.faction)) {
                missions.push_back(mission);
            }
        }
        if (missions.empty()) {
            fail("the mission map lists no " + kind.FullPath() + " mission" +
                 (story ? " of " + options.faction.FullPath() : std::string()));
            return;
        }
        // A network match takes the first, so that both devices choose the same.
        std::mt19937 choice(options.seed);
        // The same seed and the same list give the same story mission: a draw of 17 over 5
        // missions takes index 2. The list is not empty here, so the remainder is defined.
        const auto& mission = story ? missions[choice() % missions.size()] : missions.front();
        result.mission = mission->Id().FullPath();
        kel::debug::Logger::Log(kTag, "playing " + result.mission);
        const auto& briefing = entry->Window()->MissionDetailWindow();
        // The mission is loaded into the briefing before its button is pressed, so that the press
        // applies to this mission.
        briefing->Load(mission);
        Release(*briefing->ApplyButton());
        enter(Step::Lobby);
    }

    void openDeckOverview() {
        auto* base = engine.FindObjectOfType<base::BaseRoomControllerSceneEntry>();
        if (base == nullptr || base->Room() == nullptr) {
            return;
        }
        // Every way on from here leaves the step, by Visit or by fail, so the journal is opened
        // once in a run.
        if (!journal->Open()) {
            fail("the journal " + options.journal.string() + " cannot be opened");
            return;
        }
        auto* resources = engine.FindObjectOfType<base::BaseResourceController>();
        if (resources == nullptr || resources->BaseStateManager() == nullptr) {
            fail("the headquarters state cannot be built (the log says why)");
            return;
        }
        headquarters = resources->BaseStateManager();
        const Key& overview = decksystem::DeckOverviewSceneEntry::kDeckOverview();
        for (const auto& terminal : base->Room()->Terminals()) {
            if (terminal != nullptr && terminal->Id() == overview) {
                terminal->Interact();
                visit = std::make_unique<HeadquartersVisit>(headquarters, *journal, *clock,
                                                            options.seed, reached);
                enter(Step::Visit);
                // The first operation runs in this same frame, usually before the overview has
                // decks to offer.
                visitOnce();
                return;
            }
        }
        fail("the headquarters room has no terminal of " + overview.FullPath());
    }

    // Gives the visit the decks once the overview shows them with their costs.
    void takeDecks() {
        auto* entry = engine.FindObjectOfType<decksystem::DeckOverviewSceneEntry>();
        if (entry == nullptr || entry->Window() == nullptr || entry->Window()->Decks().empty()) {
            return;
        }
        // All decks or none: one row without a deck or a positive build cost drops the whole list,
        // and the next frame tries again. The visit thus never gets a partial offer.
        std::vector<HeadquartersVisit::OfferedDeck> decks;
        for (const auto& row : entry->Window()->Decks()) {
            const kel::game::unit::DeckPtr deck = row != nullptr ? row->Deck() : nullptr;
            if (deck == nullptr || deck->RadBuildCost() <= 0) {
                return;  // its templates are not loaded yet
            }
            decks.push_back({deck->Id(), deck->RadBuildCost(), deck->BuildDuration(),
                             deck->RadBuyCost()});
        }
        visit->OfferDecks(std::move(decks));
    }

    // One operation, or one frame of the wait after a clock step.
    void visitOnce() {
        // Tried on each call until it succeeds. Operations go on meanwhile without decks.
        if (!visit->HasDecks()) {
            takeDecks();
        }
        // With tickFrames at 3, the next three calls count 2, 1, 0 and the third one journals the
        // completions; the fourth runs the next operation. These frames count towards the step's
        // limit, so tickFrames has to stay below stepFrames.
        if (tickWait > 0) {
            if (--tickWait == 0 && !visit->Ticked()) {
                fail(visit->Problem());
            }
            return;
        }
        // Checked only after the wait above, so a clock step that was the last operation is
        // journaled in full before the run ends.
        if (visit->Operations() >= options.operations) {
            result.finished = true;
            result.operations = visit->Operations();
            result.rad = headquarters->RadManager()->Rad();
            kel::debug::Logger::Log(kTag, result.Line());
            enter(Step::Done);
            return;
        }
        switch (visit->Next()) {
            case HeadquartersVisit::Outcome::Ran:
                break;
            case HeadquartersVisit::Outcome::ClockMoved:
                // At least one frame, since with zero the countdown would not run and Ticked would
                // not be called.
                tickWait = std::max(1, options.tickFrames);
                break;
            // Both outcomes end the visit, with the visit's own account of the problem.
            case HeadquartersVisit::Outcome::Refused:
            case HeadquartersVisit::Outcome::Unwritten:
                fail(visit->Problem());
                return;
        }
        stepBegan = options.clock();  // the visit goes on: an operation restarts the wait
        stepFrame = 0;
    }

    void openDeckChoice() {
        const Key wanted(options.road == Road::Network ? "NetworkMissionMapConfiguration"
                                                       : "MissionMapConfiguration");
        // Both kinds of lobby use the same entry type, so the id tells which one belongs to this
        // road.
        for (auto* entry : engine.FindObjectsOfType<lobby::MissionMapConfigurationSceneEntry>()) {
            if (entry->Id() != wanted) {
                continue;
            }
            auto frame = std::dynamic_pointer_cast<lobby::MissionMapConfigFrame>(entry->Frame());
            if (frame == nullptr || frame->PlayerEntries().empty() ||
                frame->DeckSelectionWindow() == nullptr) {
                return;
            }
            // Kept for the next two steps, which use its deck window and start button without
            // searching again.
            lobby = std::move(frame);
            Release(*lobby->PlayerEntries().front()->SelectButton());
            enter(Step::Deck);
            return;
        }
    }

    void chooseDeck() {
        const auto& window = lobby->DeckSelectionWindow();
        if (window->Decks().empty()) {
            return;
        }
        // The first deck is taken, whatever the seed.
        window->DeckList()->Select(window->Decks().front());
        enter(Step::Start);
    }

    void pressStart() {
        // The button is polled until it becomes active; in a network lobby this covers the wait
        // for the other player.
        if (lobby->StartGameButton()->Active()) {
            Release(*lobby->StartGameButton());
            lobby.reset();  // the lobby's scene goes with the start
            enter(Step::Match);
        }
    }

    void takeMatch() {
        auto* entry = engine.FindObjectOfType<level::LevelSceneEntry>();
        if (entry == nullptr || entry->Controller() == nullptr) {
            return;
        }
        const level::GameControllerPtr& found = entry->Controller();
        // A controller still in Created when the scene entry offers it has failed its set-up, so
        // waiting longer would not help. States other than Running and Ended are waited out.
        if (found->GetState() == level::GameController::State::Created) {
            fail("the match cannot be set up (the log says why)");
            return;
        }
        if (found->GetState() != level::GameController::State::Running &&
            found->GetState() != level::GameController::State::Ended) {
            return;
        }
        controller = found;
        const auto& players = controller->Configuration()->Players();
        const auto& inputs = controller->PlayerInputs();
        // Players and inputs are matched by index, within the shorter list. With a computer player
        // first and a human second, the input at index 1 becomes this device's own.
        for (std::size_t i = 0; i < players.size() && i < inputs.size(); ++i) {
            if (players[i]->PlayerType() == kel::game::unit::Keys::Player().HumanPlayerType) {
                own = inputs[i];
                break;
            }
        }
        if (own == nullptr || controller->Level() == nullptr) {
            fail("the match has no player at this device");
            return;
        }
        // The computer plays through the human player's input, so its turns take the same path as
        // a person's.
        computer = kel::basic::KObject::Make<kel::game::input::AIInputSystemController>(
            own, controller->RoundSystem(), controller->Level());
        enter(Step::Play);
        // Played at once, so a match that has already ended, or an own first turn, does not wait
        // another frame.
        play();
    }

    // The order of the checks matters. The end state is read before the network match's Ended
    // state, so a match played to its end counts as finished and not as a broken connection. The
    // turn comes last, so nothing is played once any end is found.
    void play() {
        if (controller->OtherPlayerLeft()) {
            fail("the network match ended: " + controller->NetworkMatch()->Message());
            return;
        }
        if (const auto& ended = controller->EndState()) {
            result.turns = controller->RoundSystem()->TurnsBegun();
            finish(*ended);
            return;
        }
        if (const auto& match = controller->NetworkMatch();
            match != nullptr && match->GetState() == kel::network::NetworkMatch::State::Ended) {
            fail("the network match ended: " + match->Message());
            return;
        }
        const auto& round = controller->RoundSystem();
        const std::int64_t turns = round->TurnsBegun();
        const auto players = static_cast<std::int64_t>(round->PlayerInputs().size());
        // With a cap of 10 rounds and 2 players, turns up to 20 are played and turn 21 ends the
        // match.
        if (turns > static_cast<std::int64_t>(options.roundCap) * players) {
            // The first player's turn of the round after the cap began: the same moment on
            // every device, since nothing is played after it.
            result.turns = turns;
            finish(controller->BattlefieldState());  // both heroes are left: no winner
            return;
        }
        // The number of the turn is remembered before it is played, so the computer is asked once
        // per own turn however many frames the turn stays active. Other players' turns do not
        // restart the limit: the time from one own turn to the next has to fit in it.
        if (round->ActivePlayerInput() == own && playedTurn != turns) {
            playedTurn = turns;
            computer->PerformTurn();
            stepBegan = options.clock();  // the match goes on: a turn restarts the wait
            stepFrame = 0;
        }
    }
};

// Building the run already has effects: on the headquarters road it reads the journal and replaces
// the platform's clock until the driver is destroyed.
AutoplayDriver::AutoplayDriver(platform::Engine& a_engine, AutoplayOptions a_options)
    : m_run(std::make_unique<Run>(a_engine, std::move(a_options))) {}

// Defined here, where Run is complete, as the unique_ptr needs for deleting it.
AutoplayDriver::~AutoplayDriver() = default;

bool AutoplayDriver::Advance() {
    return m_run->advance();
}

// The reference lives as long as the driver; its content is final once Advance has given false.
const AutoplayResult& AutoplayDriver::Result() const noexcept {
    return m_run->result;
}

std::string_view AutoplayDriver::Waiting() const noexcept {
    return StepName(m_run->step);
}

// a_frame has to run one engine frame, since the steps only watch for what the engine brings
// about. It is not called after the last Advance. The result is copied out before the driver goes
// and gives back the clock it replaced.
AutoplayResult RunAutoplay(platform::Engine& a_engine, AutoplayOptions a_options,
                           const std::function<void()>& a_frame) {
    AutoplayDriver driver(a_engine, std::move(a_options));
    while (driver.Advance()) {
        a_frame();
    }
    return driver.Result();
}

}  // namespace vandrel::autoplay
