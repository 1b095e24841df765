#pragma once
// The scene "UIDB": its entry, and the colour holders of every colour the game names (the
// nine colour keys of Vandrel.UI.Keys and the two factions' colours "Council" and "Vuzu"),
// under one colour holder parent, which the colour table fills itself from.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::ui::scenes {

// The colours the scene holds, by name, in the order of their holders.
[[nodiscard]] const std::vector<std::pair<std::string, platform::Color>>& UIDBColors();

// Lays out the scene: the entry's object "UIDB" and the holders under "Colors".
void BuildUIDBScene(platform::Scene& a_scene);

// Registers the builder under "UIDB" unless a scene of that name is registered.
void RegisterUIDBScene(platform::Engine& a_engine);

}  // namespace vandrel::ui::scenes
