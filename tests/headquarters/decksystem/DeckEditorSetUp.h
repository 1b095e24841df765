#pragma once
// What the deck editor needs around it and how its tests find its pieces on the screen, shared
// by the headless screen test and the window test: the crafting scenes and the editor's scene
// registered, a stored deck handed over as the deck overview's edit does, and the shown tab and
// unit card views, the slot markers and the units standing on them. The shown UI (canvas, show
// and button systems) comes from the hero selection's set-up. No GoogleTest in here.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "content/crafting/CraftingController.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "headquarters/crafting/scenes/CraftingScenes.h"
#include "headquarters/decksystem/DeckConfigurationSceneEntry.h"
#include "headquarters/decksystem/engine/DeckConfigurationWindowKBehavior.h"
#include "headquarters/decksystem/scenes/DeckConfigurationScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/ui/engine/TabControlKBehavior.h"

namespace deckeditortest {

using kel::structure::Key;

inline void RegisterScenes(platform::Engine& a_engine) {
    vandrel::crafting::scenes::RegisterCraftingScenes(a_engine);
    vandrel::decksystem::scenes::RegisterDeckConfigurationScene(a_engine);
}

// Stores the faction and a copy of its stored deck of the name under "DeckConfiguration", as
// the deck overview's edit does; none when the crafting controller holds no such deck.
inline std::shared_ptr<kel::game::configuration::DBInsertDeckConfiguration> EditStoredDeck(
    const Key& a_faction, const std::string& a_name) {
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    auto* crafting = vandrel::crafting::CraftingController::Instance();
    if (store == nullptr || crafting == nullptr) {
        return nullptr;
    }
    crafting->Init();
    if (crafting->DeckConfigurationDB() == nullptr) {
        return nullptr;
    }
    store->InsertConfig(Key("Faction"), a_faction);
    for (const auto& deck : crafting->DeckConfigurationDB()->DeckConfigurations()) {
        if (deck->ConfigName() == a_name) {
            auto copy =
                std::make_shared<kel::game::configuration::DBInsertDeckConfiguration>(*deck);
            store->InsertConfig(Key("DeckConfiguration"), copy);
            return copy;
        }
    }
    return nullptr;
}

// The shown views of the type bound to a component, left to right.
template <class View>
std::vector<View*> ShownViews(const platform::Engine& a_engine) {
    std::vector<View*> shown;
    for (View* view : a_engine.FindObjectsOfType<View>()) {
        if (view->Object().ActiveInHierarchy() && view->KComponent() != nullptr) {
            shown.push_back(view);
        }
    }
    std::sort(shown.begin(), shown.end(), [](View* a_left, View* a_right) {
        return platform::RectTransform::ScreenRectOf(a_left->Object()).x <
               platform::RectTransform::ScreenRectOf(a_right->Object()).x;
    });
    return shown;
}

// The tab bar's tabs (the chosen tab's name shown in their place is left out).
inline std::vector<kel::ui::engine::TabControlKBehavior*> Tabs(const platform::Engine& a_engine) {
    auto tabs = ShownViews<kel::ui::engine::TabControlKBehavior>(a_engine);
    std::erase_if(tabs, [](const kel::ui::engine::TabControlKBehavior* a_tab) {
        return a_tab->Object().Name() == "ActiveCategory";
    });
    return tabs;
}

inline std::vector<vandrel::ui::control::engine::UnitCardControlKBehavior*> Cards(
    const platform::Engine& a_engine) {
    return ShownViews<vandrel::ui::control::engine::UnitCardControlKBehavior>(a_engine);
}

// The editor's view; none before the scene is loaded.
inline vandrel::decksystem::engine::DeckConfigurationWindowKBehavior* EditorView(
    const platform::Engine& a_engine) {
    return a_engine
        .FindObjectOfType<vandrel::decksystem::engine::DeckConfigurationWindowKBehavior>();
}

// The engine object of the unit shown in the slot of marker j; none when it shows none.
inline platform::SceneObject* UnitOnSlot(const platform::Engine& a_engine, std::size_t a_marker) {
    auto* view = EditorView(a_engine);
    auto* entry = a_engine.FindObjectOfType<vandrel::decksystem::DeckConfigurationSceneEntry>();
    auto* crafting = vandrel::crafting::CraftingController::Instance();
    if (view == nullptr || entry == nullptr || entry->Window() == nullptr || crafting == nullptr ||
        a_marker >= entry->Window()->FactionUnitTypeSlots().size()) {
        return nullptr;
    }
    const auto actor =
        entry->Window()->ShownActor(entry->Window()->FactionUnitTypeSlots()[a_marker]->Id());
    auto* unit = crafting->UnitLoader()->RetrieveKBehavior(actor);
    return unit != nullptr ? &unit->Object() : nullptr;
}

// True when the unit of marker j stands where the marker stands.
inline bool StandsOnItsMarker(const platform::Engine& a_engine, std::size_t a_marker) {
    auto* view = EditorView(a_engine);
    const platform::SceneObject* unit = UnitOnSlot(a_engine, a_marker);
    if (view == nullptr || unit == nullptr || a_marker >= view->UnitTypeSlots().size() ||
        view->UnitTypeSlots()[a_marker].Get() == nullptr) {
        return false;
    }
    const platform::Vector3 at = view->UnitTypeSlots()[a_marker].Get()->Object().Position();
    const platform::Vector3 stands = unit->Position();
    return std::abs(at.x - stands.x) < 1e-4F && std::abs(at.y - stands.y) < 1e-4F &&
           std::abs(at.z - stands.z) < 1e-4F;
}

}  // namespace deckeditortest
