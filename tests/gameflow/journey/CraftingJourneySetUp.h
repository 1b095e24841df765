#pragma once
// What a designed unit's road needs around it, shared by the headless journey test and the
// window test: the road's screens registered (without "Main", the start-up's scene, so the deck
// editor's leave only closes the editor), and how a test reads a unit card's design and a
// unit's equipment. No GoogleTest in here.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/unit/Actor.h"
#include "content/ContentScenes.h"
#include "content/ui/control/AccessCardControl.h"
#include "gameflow/hud/scenes/GameScenes.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "headquarters/crafting/scenes/CraftingScenes.h"
#include "headquarters/decksystem/scenes/DeckConfigurationScene.h"
#include "headquarters/decksystem/scenes/DeckOverviewScene.h"
#include "headquarters/decksystem/scenes/DeckSelectionScene.h"
#include "platform/engine/Engine.h"
#include "ui/ui/UIItem.h"

namespace journeytest {

// The screens of the road: crafting, the deck overview, the hero selection, the deck editor,
// the deck choice, the story lobby and the match.
inline void RegisterJourneyScenes(platform::Engine& a_engine) {
    vandrel::RegisterContentScenes(a_engine);
    vandrel::decksystem::scenes::RegisterDeckOverviewScene(a_engine);
    vandrel::decksystem::scenes::RegisterDeckSelectionScene(a_engine);
    vandrel::decksystem::scenes::RegisterDeckConfigurationScene(a_engine);
    vandrel::lobby::scenes::RegisterMissionMapConfigurationScene(a_engine);
    vandrel::hud::scenes::RegisterMatchScenes(a_engine);
    vandrel::crafting::scenes::RegisterCraftingScenes(a_engine);
    vandrel::crafting::scenes::RegisterUnitConfigurationOverviewScene(a_engine);
    vandrel::crafting::scenes::RegisterUnitCraftingScene(a_engine);
}

// The names of the unit's equipment, sorted.
inline std::vector<std::string> EquipmentNames(const kel::game::unit::Actor& a_unit) {
    std::vector<std::string> names;
    for (const auto& equipment : a_unit.Equipments()) {
        if (equipment != nullptr) {
            names.push_back(equipment->Name().FullPath());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The design a unit card stands for: its live unit's, or the design itself; none for any other
// item.
inline kel::game::configuration::UnitConfigurationPtr DesignOf(const kel::ui::UIItemPtr& a_item) {
    const auto card = std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(a_item);
    if (card == nullptr) {
        return nullptr;
    }
    if (const auto unit = std::dynamic_pointer_cast<kel::game::unit::Actor>(card->Payload())) {
        return unit->UnitConfiguration();
    }
    return std::dynamic_pointer_cast<kel::game::configuration::UnitConfiguration>(card->Payload());
}

}  // namespace journeytest
