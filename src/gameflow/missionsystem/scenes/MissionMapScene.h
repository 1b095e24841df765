#pragma once
// The scene "MissionMap": on a canvas of its own (at the screens' order, so the lobby its
// briefing opens is drawn over it), the map window: the city map
// "DodaVuvaVodaRevo" (1200 x 540, wider than the screen, dragged sideways in a scroll view)
// with a key holder at each of its locations and the markers above it, the arrows at the
// screen's edges for markers off screen, and the briefing dialog (hidden until a marker's
// start button is pressed); and the scene's entry holding the configuration and window views.
//
// The templates: "MissionTargetView" (a dot in the kind's colour that selects the marker, and
// above it the detail part: the brief, the gains and the start button with the kind's icon)
// and "ArrowTargetView" (a square in the colour of the marker it points at).

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector.h"

namespace vandrel::missionsystem::scenes {

// A location of the map: its key and its place on the map (units from its bottom-left corner).
struct MapLocation {
    const char* key;
    platform::Vector3 position;
};

// The map's locations, one per shipped mission; "Location.Breach" lies beyond the screen's
// right edge until the map is dragged.
[[nodiscard]] const std::vector<MapLocation>& MapLocations();

void BuildMissionMapScene(platform::Scene& a_scene);

// Registers the builder under "MissionMap" and its landscape and portrait touch forms, each
// unless a scene of that name is registered.
void RegisterMissionMapScenes(platform::Engine& a_engine);

}  // namespace vandrel::missionsystem::scenes
