#pragma once
// The scene "ResearchOverview": its entry and, on a canvas of its own, the research screen's
// views: the tab bar at the top, the research list below it (each row with its picture, type
// icon, name, category, cost, build time, successors and its detail and build buttons), the
// build and cancel-build buttons, the no-entry text and the building frame at the right.

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::researchsystem::scenes {

void BuildResearchOverviewScene(platform::Scene& a_scene);

// Registers the builder under "ResearchOverview" and its configured names
// (RegisterScreen).
void RegisterResearchOverviewScene(platform::Engine& a_engine);

}  // namespace vandrel::researchsystem::scenes
