#pragma once
// NetworkMissionMapConfigurationSceneEntry: the entry of the scene
// "NetworkMissionMapConfiguration", the lobby of a "Multiplayer" mission. Loading, showing and
// hiding are the local lobby's; its frame is a NetworkMissionMapConfigFrame
// ("NetworkMissionMapConfigFrame") over the game's connector, the crafting controller's
// design store and a check of the peer's deck by the content of this device.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"

namespace vandrel::lobby {

class NetworkMissionMapConfigurationSceneEntry : public MissionMapConfigurationSceneEntry {
public:
    // "NetworkMissionMapConfiguration".
    static const kel::structure::Key& kNetworkMissionMapConfiguration();

    [[nodiscard]] kel::structure::Key Id() const override {
        return kNetworkMissionMapConfiguration();
    }

protected:
    std::shared_ptr<AbstractMissionMapConfigFrame> createConfigFrame(
        const decksystem::DeckSelectionWindowPtr& a_window) override;
};

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::NetworkMissionMapConfigurationSceneEntry,
              "KEL.Game.Vandrel.Lobby.NetworkMissionMapConfigurationSceneEntry")
