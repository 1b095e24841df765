#pragma once
// NetworkMatch: a network match set up and run on one device, the part of the match
// controller that network play needs (the game flow's controller, vandrel-sim --relay and the
// tests use it). Make it before the device joins the room, so that no networked object of the
// other device arrives unseen:
// 1. it turns every networked input system that another device instantiates into a
//    NetworkInputSystem here at once (its calls are held until the match runs);
// 2. SetUp, once joined: wraps the local human players' input systems (NetworkInputSystem-
//    Factory), makes the round system and announces readiness ("GameReady" event);
// 3. on "GameState" = "GameReady": binds the other device's networked input systems to this
//    device's input systems of the network players (by PlayerId), builds every hero, opens
//    this device's networked input systems, starts the match (by default the round system
//    activates the first player; SetStarter replaces that, for instance by the computer
//    players' queue) and then opens the other device's, whose held calls are judged now;
// 4. the other player leaving, or the connection breaking, ends the match with a message
//    (logged, and kept in Message()); the networked input systems then apply nothing more;
// 5. calls held past their bounds by a networked input system end the match with
//    "The other player's calls could not be applied: {reason}", and the device leaves the
//    room.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Level.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/structure/StaticKey.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkInputSystem.h"
#include "platform/engine/Ref.h"
#include "platform/multiplayer/IMultiplayerClient.h"

namespace kel::network {

class NetworkMatch : public basic::KObject, private platform::multiplayer::IMultiplayerCallbacks {
public:
    enum class State { Waiting, SetUp, Running, Ended };

    // The match of the connector over the client (the one the connector uses). Make it with
    // KObject::Make<NetworkMatch>(...).
    NetworkMatch(NetworkConnector& a_connector,
                 std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client);
    ~NetworkMatch() override;

    static const structure::Key& k_type() { return structure::StaticKey<"NetworkMatch">(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    // Sets the match up (step 2): the input systems of every player in turn order, the level
    // and the round time. False, changing nothing, when not in a room or set up already.
    bool SetUp(std::vector<game::input::IInputSystemPtr> a_inputs, game::map::Level* a_level,
               float a_roundTime);
    // What starts the match once the heroes are built (default: the first activation).
    void SetStarter(std::function<void()> a_starter) { m_starter = std::move(a_starter); }
    // The bounds of the calls every networked input system of the match holds, those made
    // so far and those to come.
    void SetHeldCallLimits(const HeldCallLimits& a_limits);

    [[nodiscard]] State GetState() const noexcept { return m_state; }
    // Why the match ended; empty while it has not.
    [[nodiscard]] const std::string& Message() const noexcept { return m_message; }
    // The players in turn order, the local humans' networked (after SetUp).
    [[nodiscard]] const std::vector<game::input::IInputSystemPtr>& Players() const noexcept {
        return m_players;
    }
    [[nodiscard]] const game::input::RoundSystemPtr& Round() const noexcept { return m_round; }
    // The networked input systems on this device, the other device's included.
    [[nodiscard]] std::vector<NetworkInputSystem*> NetworkInputs() const;

    // Ends the match with the message (logged); nothing once ended.
    void End(const std::string& a_message);

protected:
    void PostConstruct() override;

private:
    void OnDisconnected(std::string_view a_reason) override;
    void OnPlayerLeft(const platform::multiplayer::RoomPlayer& a_player) override;
    void OnInstantiated(
        const std::shared_ptr<platform::multiplayer::NetworkedObject>& a_object) override;

    void onGameStateSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // Keeps the networked input system and ends the match when its held calls overflow.
    void track(NetworkInputSystem& a_input);
    void start();

    platform::Ref<NetworkConnector> m_connector;
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> m_client;
    std::vector<platform::Ref<NetworkInputSystem>> m_networked;
    std::vector<game::input::IInputSystemPtr> m_inputs;   // as given
    std::vector<game::input::IInputSystemPtr> m_players;  // decorated
    platform::Ref<game::map::Level> m_level;
    game::input::RoundSystemPtr m_round;
    std::function<void()> m_starter;
    HeldCallLimits m_heldLimits;
    State m_state = State::Waiting;
    std::string m_message;
};

using NetworkMatchPtr = std::shared_ptr<NetworkMatch>;

}  // namespace kel::network

KEL_TYPE_NAME(kel::network::NetworkMatch, "KEL.Lib.Network.NetworkMatch")
