#pragma once
// The scenes of a match: "Level1", the level (the lane map of three lanes, its camera system
// with an overview rig, and the level's entry, whose in-game UI is the "GameUI" scene's), and
// "GameUI", the in-game UI (the gesture area over the whole screen on a canvas below every
// other, its canvas with the row of target views of BuildTargetViews below
// the HUD laid out by BuildHud, the mini map, the end dialog, hidden until the end, and the
// entry holding their views, the gesture recogniser's view and the target views' factory).

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::hud::scenes {

void BuildLevelScene(platform::Scene& a_scene);
void BuildGameUIScene(platform::Scene& a_scene);

// Registers both builders under their names and configured names; a name already registered
// keeps its builder.
void RegisterMatchScenes(platform::Engine& a_engine);

}  // namespace vandrel::hud::scenes
