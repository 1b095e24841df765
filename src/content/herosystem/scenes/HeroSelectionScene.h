#pragma once
// The scene "HeroSelection": its entry and, on a canvas of its own, the hero selection window's
// view: the chosen hero's name, detail picture and description in a scroll area, over the
// crafting layout's drag area. The hero cards, the stat header and the unit type cards are the
// crafting layout's ("CraftingUI"); the select button is taken from the button system.

#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::herosystem::scenes {

// The hero window's panel.
inline constexpr platform::Color kHeroWindow{0.12F, 0.13F, 0.16F, 1.0F};

void BuildHeroSelectionScene(platform::Scene& a_scene);

// Registers the builder under "HeroSelection" and its configured names unless registered.
void RegisterHeroSelectionScene(platform::Engine& a_engine);

}  // namespace vandrel::herosystem::scenes
