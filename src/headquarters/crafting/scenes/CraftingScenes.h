#pragma once
// The two scenes of the crafting screens: "CraftingUI" (built by the content layer's builder)
// and "UnitCraftingBG", the surroundings of the unit being crafted (a backdrop panel) and its
// entry.

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::crafting::scenes {

void BuildUnitCraftingBGScene(platform::Scene& a_scene);

// Registers both builders under their names unless scenes of those names are registered.
void RegisterCraftingScenes(platform::Engine& a_engine);

}  // namespace vandrel::crafting::scenes
