#include "mechanics/network/RelayMatch.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "mechanics/network/Keys.h"
#include "platform/engine/Engine.h"
#include "platform/multiplayer/MultiplayerClient.h"

namespace kel::network {

using game::input::IInputSystemPtr;
using game::unit::FactionPtr;
using platform::multiplayer::ConnectionState;

namespace {

constexpr const char* k_tag = "RelayMatch";
constexpr const char* k_cannotConnect = "cannot connect to the relay";
constexpr const char* k_joinFailed = "no room of the match map could be joined";
constexpr const char* k_timeLimit = "the match did not end within the time limit";
// No turn timer runs out while the computer plays: its turns are played at once.
constexpr float k_roundTime = 1.0e6F;
// The frames stepped after the match is over before its state is read, so that actions
// still running end alike on both devices.
constexpr int k_settleFrames = 20;
// The ping after the leave.
constexpr std::int32_t k_leaveNonce = 0x4c656674;
// A turn's size until one has been played.
constexpr std::size_t k_firstTurnGuess = 40;

// Side 0's guard counts the rounds: every activation of side 0 that the round system makes
// (while another player is still the active one), and the match's first. The player's own
// "activateRPC" repeats an activation on the device that does not play it; it is not counted,
// so the count, and the round cap, agree between the devices.
class RoundCountingGuard final : public match::MatchGuard {
public:
    RoundCountingGuard(IInputSystemPtr a_inner, std::shared_ptr<match::GuardBook> a_book,
                       int& a_rounds, const NetworkMatch& a_match)
        : MatchGuard(std::move(a_inner), a_book),
          m_book(std::move(a_book)),
          m_rounds(a_rounds),
          m_match(a_match) {}

    void Activate() override {
        const auto& round = m_match.Round();
        const FactionPtr active = round != nullptr ? round->ActivePlayer() : nullptr;
        if (!m_book->finished && (m_rounds == 0 || active != Player())) {
            ++m_rounds;
        }
        MatchGuard::Activate();
    }

private:
    std::shared_ptr<match::GuardBook> m_book;
    int& m_rounds;
    const NetworkMatch& m_match;
};

}  // namespace

RelayMatch::RelayMatch(match::MatchScene& a_scene,
                       std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client,
                       RelayMatchSetup a_setup)
    : m_scene(a_scene), m_client(std::move(a_client)), m_setup(std::move(a_setup)) {
    platform::Engine& engine = platform::Engine::Current();
    m_connector = engine.CreateObject("Network/Connector")->AddBehavior<NetworkConnector>(m_client);
    m_match = basic::KObject::Make<NetworkMatch>(*m_connector, m_client);
    m_connector->Connect();
}

RelayMatch::~RelayMatch() {
    // Whoever holds the networked input systems lets go before their scene objects go.
    std::vector<platform::SceneObject*> objects;
    for (NetworkInputSystem* input : m_match->NetworkInputs()) {
        objects.push_back(&input->Object());
    }
    objects.push_back(&m_connector->Object());
    m_computer.reset();
    m_guards.clear();
    m_match.reset();
    m_book.reset();
    platform::Engine& engine = platform::Engine::Current();
    for (platform::SceneObject* object : objects) {
        engine.DestroyImmediate(object);
    }
}

void RelayMatch::Step() {
    platform::Engine::Current().Step();
    switch (m_phase) {
        case Phase::Connecting:
            if (m_connector->State() == Keys::Connection().Connected) {
                m_connector->Join();
                m_phase = Phase::Joining;
            } else if (m_client->State() == ConnectionState::Disconnected) {
                Fail(k_cannotConnect);
            }
            break;
        case Phase::Joining:
            if (m_match->GetState() == NetworkMatch::State::Ended) {
                Fail(m_match->Message());
            } else if (m_client->State() == ConnectionState::Disconnected) {
                Fail(k_cannotConnect);
            } else if (m_connector->RoomState() == Keys::Room().JoinFailed) {
                Fail(k_joinFailed);
            } else if (m_connector->PlayerCount() == NetworkConnector::k_maxPlayers) {
                setUp();
            }
            break;
        case Phase::Meeting:
        case Phase::Running:
            if (m_book->finished) {
                finish();
            } else if (m_match->GetState() == NetworkMatch::State::Ended) {
                Fail(m_match->Message());
            } else if (m_match->GetState() == NetworkMatch::State::Running) {
                m_phase = Phase::Running;
                playDueTurn();
            }
            break;
        case Phase::Leaving:
            // Done once the relay answered the ping sent after the leave: it has taken
            // everything sent before, so the other device gets it all before it hears that
            // this player left, however soon the connection closes.
            if (++m_framesSinceEnd >= k_settleFrames &&
                (m_flushed == nullptr || m_flushed->LastPong() == k_leaveNonce ||
                 m_client->State() == ConnectionState::Disconnected)) {
                fillResult();
                m_client->Disconnect();
                m_phase = Phase::Done;
            }
            break;
        case Phase::Done:
            break;
    }
}

const RelayMatchResult& RelayMatch::Play(const RelayMatchLimits& a_limits) {
    const auto deadline = RelayMatchSetup::Clock::now() + a_limits.timeLimit;
    for (int frame = 0; frame < a_limits.maxFrames && !Done(); ++frame) {
        if (RelayMatchSetup::Clock::now() >= deadline) {
            break;
        }
        Step();
        std::this_thread::sleep_for(a_limits.frameSleep);
    }
    if (!Done()) {
        Fail(k_timeLimit);
    }
    return m_result;
}

void RelayMatch::Fail(const std::string& a_message) {
    if (m_phase == Phase::Done) {
        return;
    }
    debug::Logger::Error(k_tag, a_message);
    m_match->End(a_message);
    m_result.error = a_message;
    fillResult();
    if (m_client->InRoom()) {
        (void)m_client->LeaveRoom();
    }
    m_client->Disconnect();
    m_phase = Phase::Done;
}

void RelayMatch::setUp() {
    const auto local = m_client->LocalPlayer();
    const auto players = m_client->PlayersInRoom();
    if (!local.has_value()) {
        return;
    }
    m_result.side =
        std::all_of(players.begin(), players.end(),
                    [&](const auto& a_player) { return a_player.number >= local->number; })
            ? 0
            : 1;
    const auto& types = game::unit::Keys::Player();
    game::map::Level& level = m_scene.Map().Level();
    m_book = std::make_shared<match::GuardBook>();
    match::MatchPlan plan;
    plan.seed = m_setup.seed;
    for (std::size_t side = 0; side < 2; ++side) {
        plan.playerTypes[side] = static_cast<int>(side) == m_result.side ? types.HumanPlayerType
                                                                         : types.NetworkPlayerType;
    }
    plan.roundCap = m_setup.roundCap;
    plan.commandLimit = m_setup.commandLimit;
    plan.countRounds = [this] { return m_rounds; };
    match::MatchSides sides = match::SetUpMatch(
        m_scene, plan, m_book,
        [this](IInputSystemPtr a_input, std::size_t a_side) -> IInputSystemPtr {
            if (a_side == 0) {
                return basic::KObject::Make<RoundCountingGuard>(std::move(a_input), m_book,
                                                                m_rounds, *m_match);
            }
            return basic::KObject::Make<match::MatchGuard>(std::move(a_input), m_book);
        });
    if (!sides.error.empty()) {
        m_book = nullptr;  // no result to read off a match that was not made
        Fail("the match cannot be set up: " + sides.error);
        return;
    }
    m_guards = std::move(sides.players);
    if (!m_match->SetUp(m_guards, &level, k_roundTime)) {
        Fail("the match cannot be set up");
        return;
    }
    m_computer = basic::KObject::Make<game::input::AIInputSystemController>(
        m_match->Players()[static_cast<std::size_t>(m_result.side)], m_match->Round(), &level);
    m_match->SetStarter([this] { m_match->Round()->ActivateFirstPlayer(); });
    m_phase = Phase::Meeting;
}

void RelayMatch::playDueTurn() {
    const IInputSystemPtr& own = m_match->Players()[static_cast<std::size_t>(m_result.side)];
    const int activations = m_book->activations[own->Player()->Id().FullPath()];
    if (m_match->Round()->ActivePlayerInput() != own || activations == m_playedActivation ||
        !mayPlayTurn()) {
        return;
    }
    m_playedActivation = activations;
    const std::size_t before = m_book->commands;
    m_computer->PerformTurn();
    const std::size_t sent = m_book->commands - before;
    m_largestTurn = std::max(m_largestTurn, sent);
    m_sent.emplace_back(m_setup.clock(), sent);
}

bool RelayMatch::mayPlayTurn() {
    if (m_setup.sendBudget == 0) {
        return true;
    }
    const auto now = m_setup.clock();
    std::erase_if(m_sent,
                  [&](const auto& a_turn) { return now - a_turn.first >= m_setup.pacingWindow; });
    std::size_t recent = 0;
    for (const auto& turn : m_sent) {
        recent += turn.second;
    }
    // An empty window always takes a turn, however large.
    return recent == 0 || recent + std::max(m_largestTurn, k_firstTurnGuess) <= m_setup.sendBudget;
}

void RelayMatch::finish() {
    m_phase = Phase::Leaving;
    m_framesSinceEnd = 0;
    if (m_client->InRoom()) {
        (void)m_client->LeaveRoom();
    }
    // The seam has no flush; the protocol's clients answer a ping in order.
    m_flushed = dynamic_cast<platform::multiplayer::MultiplayerClient*>(m_client.get());
    if (m_flushed != nullptr && !m_flushed->Ping(k_leaveNonce)) {
        m_flushed = nullptr;
    }
}

void RelayMatch::fillResult() {
    if (m_book == nullptr) {
        return;
    }
    m_result.match = match::ReadResult(*m_book, m_match->Round().get());
    std::size_t activations = 0;
    for (const auto& [player, count] : m_book->activations) {
        activations += static_cast<std::size_t>(count);
    }
    m_result.match.commands = m_book->commands - std::min(activations, m_book->commands);
    m_result.refused = 0;
    for (NetworkInputSystem* input : m_match->NetworkInputs()) {
        m_result.refused += input->RefusedCount();
    }
}

}  // namespace kel::network
