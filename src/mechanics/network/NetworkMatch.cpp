/*
 * Carries a network match from Waiting through SetUp and Running to Ended, driven by calls from
 * the game and by callbacks of the client and the connector. Networked input systems come from
 * OnInstantiated and from SetUp; both pass them to track, which fills m_networked. When the
 * connector reports GameReady, start pairs the remote ones with the inputs given to SetUp and
 * opens them in two steps around the first activation. m_state gates each step, and End is the
 * single way into Ended.
 */
#include "mechanics/network/NetworkMatch.h"

#include <utility>

#include "battlefield/game/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "mechanics/network/Keys.h"
#include "mechanics/network/NetworkInputSystemFactory.h"

namespace kel::network {

namespace {

using game::input::IInputSystemPtr;

constexpr const char* k_notFound = "GameController cannot find NetworkInput for {0}";
constexpr const char* k_playerLeft = "The other player left the match";
constexpr const char* k_connectionLost = "The connection to the other player was lost";
constexpr const char* k_heldPastLimit = "The other player's calls could not be applied: {0}";

}  // namespace

NetworkMatch::NetworkMatch(NetworkConnector& a_connector,
                           std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client)
    : m_connector(&a_connector), m_client(std::move(a_client)) {}

// The client was given a raw pointer to this object, so it has to be withdrawn before the object
// goes away.
NetworkMatch::~NetworkMatch() {
    if (m_client != nullptr) {
        m_client->RemoveCallbacks(this);
    }
}

// Without this step the match would hear neither the client's callbacks nor the GameState signal,
// and would stay in SetUp once set up.
void NetworkMatch::PostConstruct() {
    basic::KObject::PostConstruct();
    if (m_client != nullptr) {
        m_client->AddCallbacks(this);
    }
    (void)m_connector->Signalizer()->Connect(
        this, Keys::Game().GameState,
        basic::SlotDelegate::Member<&NetworkMatch::onGameStateSlot>(this));
}

// Skips input systems whose object is gone. The result is a separate list, so a caller can loop
// over it even if m_networked grows meanwhile.
std::vector<NetworkInputSystem*> NetworkMatch::NetworkInputs() const {
    std::vector<NetworkInputSystem*> inputs;
    for (const auto& input : m_networked) {
        if (NetworkInputSystem* live = input.Get()) {
            inputs.push_back(live);
        }
    }
    return inputs;
}

void NetworkMatch::OnInstantiated(
    const std::shared_ptr<platform::multiplayer::NetworkedObject>& a_object) {
    const auto local = m_client->LocalPlayer();
    if (a_object == nullptr || a_object->Path() != NetworkInputSystem::k_templatePath ||
        (local.has_value() && local->number == a_object->Owner())) {
        return;  // this device's own are made by the factory
    }
    NetworkInputSystem* input = NetworkInputSystemFactory::Spawn(m_client, a_object);
    track(*input);
    // While Waiting, m_inputs is still empty and SetUp hands the list over later; an object
    // arriving after that has to get it here.
    if (m_state != State::Waiting) {
        input->SetPlayers(m_inputs);
    }
}

bool NetworkMatch::SetUp(std::vector<IInputSystemPtr> a_inputs, game::map::Level* a_level,
                         float a_roundTime) {
    if (m_state != State::Waiting || m_client == nullptr || !m_client->InRoom() ||
        a_inputs.empty()) {
        return false;
    }
    m_inputs = std::move(a_inputs);
    m_level = platform::Ref<game::map::Level>(a_level);
    // These arrived before the list existed, so OnInstantiated could not give it to them.
    for (NetworkInputSystem* input : NetworkInputs()) {
        input->SetPlayers(m_inputs);
    }
    m_players = NetworkInputSystemFactory::Decorate(m_client, m_inputs, a_level);
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        // Decorate returns the same pointer for an entry it did not wrap, so a differing one is a
        // NetworkInputSystem and the downcast holds. With a local human at index 0 and a network
        // player at index 1, just index 0 is tracked.
        if (m_players[i] != m_inputs[i]) {
            track(*static_cast<NetworkInputSystem*>(m_players[i].get()));
        }
    }
    m_round = basic::KObject::Make<game::input::RoundSystem>(m_players, a_roundTime);
    // Set before readiness is announced, because onGameStateSlot ignores a GameReady that arrives
    // in another state.
    m_state = State::SetUp;
    m_connector->GameReadyEvent();
    return true;
}

void NetworkMatch::onGameStateSlot(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    // The state is read from the connector, not from the signal's parameter. A repeated GameReady
    // does nothing, as start has already moved on to Running.
    if (m_state == State::SetUp && m_connector->GameState() == Keys::Game().GameReady) {
        start();
    }
}

void NetworkMatch::start() {
    m_state = State::Running;
    const structure::Key& networkType = game::unit::Keys::Player().NetworkPlayerType;
    for (const IInputSystemPtr& input : m_inputs) {
        const auto& configuration = input->Player()->Configuration();
        if (!(configuration->PlayerType() == networkType)) {
            continue;
        }
        NetworkInputSystem* bound = nullptr;
        for (NetworkInputSystem* candidate : NetworkInputs()) {
            // The test for a missing local input system keeps a candidate bound in an earlier pass
            // from being bound again.
            if (!candidate->IsMine() && candidate->LokalInputSystem() == nullptr &&
                candidate->PlayerId() == configuration->PlayerId()) {
                bound = candidate;
                break;
            }
        }
        if (bound == nullptr) {
            debug::Logger::Error("GameController",
                                 Format(k_notFound, configuration->PlayerId().FullPath()));
            continue;
        }
        bound->InitLocal(input, m_inputs, m_level.Get());
    }
    // Goes through the decorated list, so a local human's hero is built through its networked
    // wrapper and not through the input system inside it.
    for (const IInputSystemPtr& player : m_players) {
        player->BuildHero();
    }
    // This device's own calls are applied as they are made, from the first activation on;
    // the other device's held calls are judged after it, as they were made after it there.
    for (NetworkInputSystem* input : NetworkInputs()) {
        if (input->IsMine()) {
            input->Open(m_round);
        }
    }
    if (m_starter) {
        m_starter();
    } else {
        m_round->ActivateFirstPlayer();
    }
    // End may already have closed the input systems during the first activation; the remote ones
    // must not be opened after that.
    if (m_state != State::Running) {
        return;  // the first turn ended the match
    }
    for (NetworkInputSystem* input : NetworkInputs()) {
        if (!input->IsMine()) {
            input->Open(m_round);
        }
    }
}

void NetworkMatch::SetHeldCallLimits(const HeldCallLimits& a_limits) {
    m_heldLimits = a_limits;
    for (NetworkInputSystem* input : NetworkInputs()) {
        input->SetHeldCallLimits(a_limits);
    }
}

void NetworkMatch::track(NetworkInputSystem& a_input) {
    m_networked.emplace_back(&a_input);
    a_input.SetHeldCallLimits(m_heldLimits);
    a_input.SetOnHeldCallsOverflow([this, alive = Liveness()](const std::string& a_reason) {
        // The scene object holding the input system can outlast this match, so the liveness test
        // must come before m_state is read.
        if (alive.expired() || m_state == State::Ended) {
            return;
        }
        // Ending comes before leaving the room: a callback caused by the departure then finds the
        // state Ended and cannot replace this message. An overflow while still Waiting ends the
        // match as well, after which SetUp returns false.
        End(Format(k_heldPastLimit, a_reason));
        if (m_client != nullptr && m_client->InRoom()) {
            (void)m_client->LeaveRoom();
        }
    });
}

void NetworkMatch::End(const std::string& a_message) {
    // The first reason wins; later calls leave the message and state as they are.
    if (m_state == State::Ended) {
        return;
    }
    m_state = State::Ended;
    m_message = a_message;
    debug::Logger::Log(k_type(), a_message);
    for (NetworkInputSystem* input : NetworkInputs()) {
        input->Close();
    }
}

void NetworkMatch::OnPlayerLeft(const platform::multiplayer::RoomPlayer& /*a_player*/) {
    // Before SetUp there is no match to end, so a departure then leaves this object ready for a
    // later SetUp.
    if (m_state != State::Waiting) {
        End(k_playerLeft);
    }
}

void NetworkMatch::OnDisconnected(std::string_view /*a_reason*/) {
    if (m_state != State::Waiting) {
        End(k_connectionLost);
    }
}

}  // namespace kel::network
