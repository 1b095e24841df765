#pragma once
// The scene "AbilityDetailWindow": its entry and, on a canvas of its own, the window's view
// with the ability card (its name and Rad cost shown by property views) and the four text
// views, bound by the entry's Load.

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::capability::scenes {

void BuildAbilityDetailWindowScene(platform::Scene& a_scene);

// Registers the builder under "AbilityDetailWindow" unless a scene of that name is registered.
void RegisterAbilityDetailWindowScene(platform::Engine& a_engine);

}  // namespace vandrel::capability::scenes
