#pragma once
// NetworkInputSystemFactory: puts networked input systems in place of the human players'
// input systems when a network match is set up on a device. For each input system whose
// side's player type is "HumanPlayerType" the client instantiates "Network/NetworkInputSystem"
// on every device; the new networked input system is prepared with that player's id, wraps
// the input system, and takes the whole list and the level. Every other input system is passed
// through; the result keeps the order.

#include <memory>
#include <vector>

#include "battlefield/game/map/Level.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/network/NetworkInputSystem.h"
#include "platform/multiplayer/IMultiplayerClient.h"

namespace kel::network {

class NetworkInputSystemFactory {
public:
    // The list with the human players' input systems wrapped; a human player whose object
    // cannot be made (no room) keeps its input system, with a logged error.
    [[nodiscard]] static std::vector<game::input::IInputSystemPtr> Decorate(
        const std::shared_ptr<platform::multiplayer::IMultiplayerClient>& a_client,
        const std::vector<game::input::IInputSystemPtr>& a_players, game::map::Level* a_level);

    // A networked input system on a new scene object of the current engine, bound to the
    // networked object (made here or arrived from another device).
    static NetworkInputSystem* Spawn(
        const std::shared_ptr<platform::multiplayer::IMultiplayerClient>& a_client,
        const std::shared_ptr<platform::multiplayer::NetworkedObject>& a_object);

    // The networked input system as an input system of the match's list: a reference that
    // owns nothing (the scene object owns the behaviour), so it must not outlive the match.
    [[nodiscard]] static game::input::IInputSystemPtr AsInput(NetworkInputSystem& a_input);
};

}  // namespace kel::network
