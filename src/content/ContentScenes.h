#pragma once
// RegisterContentScenes: registers every scene builder of the game content with the engine's
// scene manager: "UIDB", "CraftingUI", "HeroSelection", "HeroDetailWindow" and
// "AbilityDetailWindow" (the screens the scene stack pushes configured under their configured
// names too). A name already registered keeps its builder, so calling it twice changes nothing.

#include "platform/engine/Engine.h"

namespace vandrel {

void RegisterContentScenes(platform::Engine& a_engine);

}  // namespace vandrel
