#pragma once
// The scene "MapConfiguration", the older match set-up: on a canvas of its own, the local
// set-up's frame view (the map button and label, the player list, the add-AI and add-human
// buttons, the find-players and invite-friend buttons, the status label, the start button in
// its part, the close button) and the network set-up's frame view in the same place without
// the map and add buttons, hidden until the switch; and the scene's entry holding both views.

#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::lobby::scenes {

// The colours of the set-up: its backdrop, its buttons and the start button.
inline constexpr platform::Color kSetUpWindow{0.10F, 0.12F, 0.16F, 1.0F};
inline constexpr platform::Color kSetUpButton{0.30F, 0.30F, 0.34F, 1.0F};
inline constexpr platform::Color kSetUpStart{0.85F, 0.65F, 0.10F, 1.0F};

void BuildMapConfigurationScene(platform::Scene& a_scene);

// Registers the builder under "MapConfiguration" and its configured names; a name already
// registered keeps its builder.
void RegisterMapConfigurationScene(platform::Engine& a_engine);

}  // namespace vandrel::lobby::scenes
