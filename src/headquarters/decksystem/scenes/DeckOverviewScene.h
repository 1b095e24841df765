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

// The deck list of a deck list window at the window's left, from 10 pixels above its bottom
// edge up to the top: pooled rows of the template "DeckEntry" (name, hero, count, unit cards,
// the select, edit, delete and details buttons and the build offer), stacked from the top. The
// list clips its rows and scrolls vertically (drag or wheel), so rows below its end can be
// reached.
kel::ui::engine::AbstractListControlKBehavior* DeckListView(platform::SceneObject& a_window,
                                                            float a_top);
// The top of the overview's list: below the headquarters' top bar (the screen's top 60
// pixels), which stays above the overview.
inline constexpr float kOverviewListTop = 530.0F;
// The top of the deck choice's list: the lobbies have no top bar.
inline constexpr float kSelectionListTop = 590.0F;

void BuildDeckOverviewScene(platform::Scene& a_scene);

// Registers the builder under the names the scene stack loads "DeckOverview" by
// (RegisterScreen).
void RegisterDeckOverviewScene(platform::Engine& a_engine);

}  // namespace vandrel::decksystem::scenes
