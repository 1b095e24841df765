#pragma once
// The scene "DeckOverview": on a canvas of its own, the overview window's view: the deck list
// (one row per deck: name, hero, count, the strip of unit cards, the edit, delete and details
// buttons and the build offer), the build, build-cancel and new-deck buttons, and the deck
// building frame (name, hero, progress bar, time left, finish and cancel, the filling cards);
// and the scene's entry holding the window view.

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"

namespace vandrel::decksystem::scenes {

// The deck list of a deck list window, 560 x 580 at the window's left: pooled rows of the
// template "DeckEntry" (name, hero, count, unit cards, the select, edit, delete and details
// buttons and the build offer), stacked from the top.
kel::ui::engine::AbstractListControlKBehavior* DeckListView(platform::SceneObject& a_window);

void BuildDeckOverviewScene(platform::Scene& a_scene);

// Registers the builder under the names the scene stack loads "DeckOverview" by
// (RegisterScreen).
void RegisterDeckOverviewScene(platform::Engine& a_engine);

}  // namespace vandrel::decksystem::scenes
