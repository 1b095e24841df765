#include "gameflow/lobby/NetworkMissionMapConfigurationSceneEntry.h"

#include <vector>

#include "content/crafting/CraftingController.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"
#include "mechanics/match/MatchContent.h"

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
    NetworkLobbySeat seat;
    seat.connector = kel::network::NetworkConnector::Instance();
    if (crafting != nullptr) {
        seat.designs = crafting->UnitConfigurationDB();
    }
    if (const auto content = kel::match::MatchContent::Load()) {
        seat.peerDecks = NetworkMissionMapConfigFrame::PeerDeckRules(
            *content, crafting != nullptr ? crafting->AbilityModel() : nullptr);
    } else {
        kel::debug::Logger::Error(
            Id().FullPath(), "The content cannot be read; no deck of the other player is taken");
    }
    return kel::basic::KObject::Make<NetworkMissionMapConfigFrame>(
        StaticKey<"NetworkMissionMapConfigFrame">(), a_window,
        crafting != nullptr ? crafting->UnitLoader() : nullptr, std::move(seat));
}

}  // namespace vandrel::lobby
