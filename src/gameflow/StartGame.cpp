/*
 * Brings the game from a running engine to the loading of its first scene. StartGame hands over
 * the relay client, starts the content, adds the shown UI's templates, registers the scene
 * builders and only then asks for "Main". The scene is loaded by name, so its builder has to be
 * registered before that request.
 */
#include "gameflow/StartGame.h"

#include <utility>

#include "content/ContentScenes.h"
#include "content/StartContent.h"
#include "gameflow/hud/scenes/GameScenes.h"
#include "gameflow/lobby/scenes/MapConfigurationScene.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "gameflow/menu/scenes/MenuScenes.h"
#include "gameflow/missionsystem/scenes/MissionMapScene.h"
#include "gameflow/startup/scenes/MainScene.h"
#include "gameflow/startup/scenes/ShownUI.h"
#include "headquarters/base/scenes/BaseRoomScenes.h"
#include "headquarters/crafting/scenes/CraftingScenes.h"
#include "headquarters/decksystem/scenes/DeckConfigurationScene.h"
#include "headquarters/decksystem/scenes/DeckOverviewScene.h"
#include "headquarters/decksystem/scenes/DeckSelectionScene.h"
#include "headquarters/iapsytem/scenes/RadBuyWindowScene.h"
#include "headquarters/researchsystem/scenes/ResearchOverviewScene.h"
#include "mechanics/network/NetworkConnector.h"

namespace vandrel {

// Where two calls register the same scene name, the earlier one wins, so the order here is also a
// precedence: the content's scenes come before all others.
void RegisterGameScenes(platform::Engine& a_engine) {
    RegisterContentScenes(a_engine);
    base::scenes::RegisterBaseRoomScenes(a_engine);
    decksystem::scenes::RegisterDeckOverviewScene(a_engine);
    decksystem::scenes::RegisterDeckSelectionScene(a_engine);
    decksystem::scenes::RegisterDeckConfigurationScene(a_engine);
    researchsystem::scenes::RegisterResearchOverviewScene(a_engine);
    iapsytem::scenes::RegisterRadBuyWindowScene(a_engine);
    missionsystem::scenes::RegisterMissionMapScenes(a_engine);
    lobby::scenes::RegisterMissionMapConfigurationScene(a_engine);
    lobby::scenes::RegisterMapConfigurationScene(a_engine);
    hud::scenes::RegisterMatchScenes(a_engine);
    crafting::scenes::RegisterCraftingScenes(a_engine);
    crafting::scenes::RegisterUnitConfigurationOverviewScene(a_engine);
    crafting::scenes::RegisterUnitCraftingScene(a_engine);
    menu::scenes::RegisterMenuScenes(a_engine);
    startup::scenes::RegisterMainScene(a_engine);
}

std::shared_ptr<platform::SceneLoadOperation> StartGame(
    platform::Engine& a_engine,
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_relayClient) {
    // The client is set before any scene is loaded, so the start-up finds it in place. Ownership
    // is shared with the connector from here on.
    if (a_relayClient != nullptr) {
        kel::network::NetworkConnector::Instance()->SetClient(std::move(a_relayClient));
    }
    StartContent(a_engine);
    (void)startup::scenes::AddShownUITemplates(a_engine);
    RegisterGameScenes(a_engine);
    // Single mode replaces the scenes loaded so far. The load is asynchronous: the caller gets the
    // operation to follow and must keep the engine running for it to complete.
    return a_engine.Scenes().LoadSceneAsync("Main", platform::LoadSceneMode::Single);
}

}  // namespace vandrel
