#pragma once
// The scene "DeckSelection": on a canvas of its own, the deck choice window's view with its
// deck list (the rows of the deck overview's scene, the select button first), hidden until a
// lobby shows the window, and the scene's entry holding the window view.

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::decksystem::scenes {

// The deck choice's canvas order: above the lobbies that show it (their order is 3).
inline constexpr int kDeckSelectionSortOrder = 4;

void BuildDeckSelectionScene(platform::Scene& a_scene);

// Registers the builder under "DeckSelection" and its configured names (a lobby pushes it
// configured); a name already registered keeps its builder.
void RegisterDeckSelectionScene(platform::Engine& a_engine);

}  // namespace vandrel::decksystem::scenes
