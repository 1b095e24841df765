#pragma once
// The game's start in a running engine (after kel::StartLibrary): the content's assets, the
// shown UI's templates (startup/scenes/ShownUI.h), every scene builder of the game (the
// content's, the headquarters' and the game flow's) registered with the engine's scene
// manager, then the scene "Main" loaded, whose entry runs the start-up
// (startup/MainSceneEntry.h) and opens the campaign selection. RegisterGameScenes alone
// registers the builders; a name already registered keeps its builder.
//
// The relay client given to StartGame becomes the client of the game's NetworkConnector, which
// the network lobby talks through; without one the connector keeps the client it has.

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/multiplayer/IMultiplayerClient.h"

namespace vandrel {

void RegisterGameScenes(platform::Engine& a_engine);

// The assets, the scenes and the load of "Main"; gives that load.
std::shared_ptr<platform::SceneLoadOperation> StartGame(
    platform::Engine& a_engine,
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_relayClient = nullptr);

}  // namespace vandrel
