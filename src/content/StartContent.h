#pragma once
// The game content's start-up in a running engine: the game's own assets go into the asset
// catalogue (assets/GameAssets.h) before any screen or the crafting controller asks for them.

#include "platform/engine/Engine.h"

namespace vandrel {

void StartContent(platform::Engine& a_engine);

}  // namespace vandrel
