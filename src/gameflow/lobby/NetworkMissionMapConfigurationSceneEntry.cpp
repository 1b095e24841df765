/*
 * Supplies the scene key of the network lobby and builds its frame with the deck window, the unit
 * loader and the network seat.
 */
#include "gameflow/lobby/NetworkMissionMapConfigurationSceneEntry.h"

#include <string>
#include <utility>

#include "content/crafting/CraftingController.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "gameflow/lobby/LobbyRoom.h"
#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"

namespace vandrel::lobby {

using kel::structure::Key;
using kel::structure::StaticKey;

const Key& NetworkMissionMapConfigurationSceneEntry::kNetworkMissionMapConfiguration() {
    return StaticKey<"NetworkMissionMapConfiguration">();
}

std::shared_ptr<AbstractMissionMapConfigFrame>
NetworkMissionMapConfigurationSceneEntry::createConfigFrame(
    const decksystem::DeckSelectionWindowPtr& a_window) {
    const auto* crafting = crafting::CraftingController::Instance();
    // The string is kept in a local because GameLobbySeat gets a raw character pointer, valid only
    // while the string lives.
    const std::string tag = Id().FullPath();
    NetworkLobbySeat seat = GameLobbySeat(tag.c_str());
    // Without a crafting controller the frame gets a null unit loader.
    return kel::basic::KObject::Make<NetworkMissionMapConfigFrame>(
        StaticKey<"NetworkMissionMapConfigFrame">(), a_window,
        crafting != nullptr ? crafting->UnitLoader() : nullptr, std::move(seat));
}

}  // namespace vandrel::lobby
