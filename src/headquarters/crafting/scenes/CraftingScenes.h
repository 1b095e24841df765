#pragma once
// The scenes of the crafting screens: "CraftingUI" (built by the content layer's builder),
// "UnitCraftingBG", the surroundings of the unit being crafted (the stage in the world with
// the main camera) and its entry, the unit configuration overview and the unit crafting window.

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::crafting::scenes {

void BuildUnitCraftingBGScene(platform::Scene& a_scene);

// The scene "UnitConfigurationOverview": the overview window's view on a canvas of its own
// (the cards, stats and abilities are the crafting window's, in "CraftingUI"; the dialogs and
// buttons come from their systems) and the scene's entry.
void BuildUnitConfigurationOverviewScene(platform::Scene& a_scene);
// Registers its builder under the names the scene stack loads it by (RegisterScreen).
void RegisterUnitConfigurationOverviewScene(platform::Engine& a_engine);

// The scene "UnitCrafting": the crafted unit's point of interest with the default and the
// orbit camera (the main camera of "UnitCraftingBG" follows the live one), the crafting
// camera control's and the unit configurator's views, the
// window's view on a canvas of its own (the cards, stats and abilities are the crafting
// window's, in "CraftingUI"; the save dialog and the mount button come from their systems)
// and the scene's entry.
void BuildUnitCraftingScene(platform::Scene& a_scene);
// Registers its builder under the names the scene stack loads it by (RegisterScreen).
void RegisterUnitCraftingScene(platform::Engine& a_engine);

// Registers both builders under their names unless scenes of those names are registered.
void RegisterCraftingScenes(platform::Engine& a_engine);

}  // namespace vandrel::crafting::scenes
