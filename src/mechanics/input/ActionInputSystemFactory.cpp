/*
 * Puts one player's input system together from the inside out: the start node is looked up first,
 * then the side and the cursor are made, and the input system receives both.
 */
#include "mechanics/input/ActionInputSystemFactory.h"

#include <utility>

#include "battlefield/game/map/NodeSelectionSystem.h"
#include "battlefield/game/unit/Faction.h"

namespace kel::game::input {

ActionInputSystemPtr ActionInputSystemFactory::Create(unit::FactionConfigurationPtr a_factionConfig,
                                                      map::Level* a_level,
                                                      unit::IUnitLoaderPtr a_loader,
                                                      std::int32_t a_startRad) {
    // Looked up before the configuration is moved into the side below. Without a configuration or
    // a level the cursor is given no start node.
    const map::Node* start = a_factionConfig != nullptr && a_level != nullptr
                                 ? a_factionConfig->StartPosition().Node(*a_level)
                                 : nullptr;
    auto side = basic::KObject::Make<unit::Faction>(std::move(a_factionConfig), a_startRad,
                                                    std::move(a_loader));
    auto cursor = basic::KObject::Make<map::NodeSelectionSystem>(a_level, start);
    return basic::KObject::Make<ActionInputSystem>(a_level, std::move(cursor), std::move(side));
}

}  // namespace kel::game::input
