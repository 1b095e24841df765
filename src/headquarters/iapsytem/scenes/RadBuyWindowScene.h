#pragma once
// The scene "RadBuyWindow": its entry and, on a canvas of its own, the shop window's view: a
// panel with one offer per product side by side (the Rad, the price and a buy button).

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::iapsytem::scenes {

// The shop's canvas order: above every screen that offers a purchase, the deck choice over a
// lobby included (order 4), below the shown UI's dialogs.
inline constexpr int kRadBuyWindowSortOrder = 5;

void BuildRadBuyWindowScene(platform::Scene& a_scene);

// Registers the builder under "RadBuyWindow" and its configured names (RegisterScreen).
void RegisterRadBuyWindowScene(platform::Engine& a_engine);

}  // namespace vandrel::iapsytem::scenes
