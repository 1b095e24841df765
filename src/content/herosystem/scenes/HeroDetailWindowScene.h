#pragma once
// The scene "HeroDetailWindow": its entry and, on a canvas of its own, the hero detail
// window's view: the name, the detail picture, the description in a scroll area and the list
// of the hero's unit type cards (their names).

#include "content/herosystem/engine/HeroDetailWindowKBehavior.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::herosystem::scenes {

// The window's canvas order: above the deck lists that show it, the deck choice over a lobby
// included (order 4), below the shown UI's dialogs.
inline constexpr int kHeroDetailWindowSortOrder = 5;

void BuildHeroDetailWindowScene(platform::Scene& a_scene);

// Registers the builder under the names the scene stack loads "HeroDetailWindow" by
// (RegisterScreen).
void RegisterHeroDetailWindowScene(platform::Engine& a_engine);

// Lays the window's views out on the frame object (used by the hero selection too): the
// window view V and its child views.
template <class V>
V* BuildHeroDetailViews(platform::SceneObject& a_frame);

}  // namespace vandrel::herosystem::scenes
