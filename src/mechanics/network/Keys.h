#pragma once
// The network state keys (Network.Keys): three tables, one per signalizing property of
// the connector, each with the property's key and the values it takes. Every key is
// namespace-less, so its hash is that of its text.

#include "core/structure/Key.h"

namespace kel::network {

struct Keys {
    struct ConnectionStateKeys {
        structure::Key ConnectionState{"ConnectionState"};
        structure::Key Idle{"Idle"};
        structure::Key Connected{"Connected"};
        structure::Key Disconnected{"Disconnected"};
    };
    struct RoomStateKeys {
        structure::Key RoomState{"RoomState"};
        structure::Key PlayerCount{"PlayerCount"};
        structure::Key NotInRoom{"NotInRoom"};
        structure::Key Joined{"Joined"};
        structure::Key JoinFailed{"JoinFailed"};
    };
    struct GameStateKeys {
        structure::Key GameState{"GameState"};
        structure::Key Idle{"Idle"};
        structure::Key WaitForOtherPlayers{"WaitForOtherPlayers"};
        structure::Key StartGame{"StartGame"};
        structure::Key GameReady{"GameReady"};
    };

    static const ConnectionStateKeys& Connection();
    static const RoomStateKeys& Room();
    static const GameStateKeys& Game();
};

}  // namespace kel::network
