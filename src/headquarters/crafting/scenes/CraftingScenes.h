#pragma once
// The two scenes of the crafting screens. "CraftingUI": on a canvas of its own, the crafting
// window's view: the card browser along the bottom (its tab list, the cards of the chosen tab
// and the active tab), the stat header on the right (the unit's name and cost), the back
// button, the HUD, the ability frame's card list and the drag area over the middle; and its
// entry holding that view. "UnitCraftingBG": the surroundings of the unit being crafted (a
// backdrop panel) and its entry.

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::crafting::scenes {

void BuildCraftingUIScene(platform::Scene& a_scene);
void BuildUnitCraftingBGScene(platform::Scene& a_scene);

// Registers both builders under their names unless scenes of those names are registered.
void RegisterCraftingScenes(platform::Engine& a_engine);

}  // namespace vandrel::crafting::scenes
