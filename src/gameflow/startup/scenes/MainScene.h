#pragma once
// The scene "Main" (also under its configured names): its entry and, on a canvas of 800 x 600,
// the version label in the bottom-right corner.

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::startup::scenes {

void BuildMainScene(platform::Scene& a_scene);

// Registers the scene unless scenes of those names are registered.
void RegisterMainScene(platform::Engine& a_engine);

}  // namespace vandrel::startup::scenes
