/*
 * Puts a small fixed map into the scene transfer store, or does nothing when there is no store.
 */
#include "gameflow/lobby/DummyMapConfiguraion.h"

#include <memory>
#include <vector>

#include "battlefield/game/map/MapConfiguration.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"

namespace vandrel::lobby {

using MapPosition = kel::game::map::Position;

void DummyMapConfiguraion::Init() {
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    if (store == nullptr) {
        return;
    }
    // Both start positions are in lane 1, at nodes 0 and 6, so the players begin at its two ends.
    store->InsertConfig(
        kel::game::map::MapConfiguration::kMapConfiguration(),
        std::make_shared<kel::game::map::MapConfiguration>(
            2, 200, MapPosition(1, 6, 0),
            std::vector<MapPosition>{MapPosition(1, 0, 0), MapPosition(1, 6, 0)}, 30.0F));
}

}  // namespace vandrel::lobby
