#pragma once
// The scenes of the headquarters room, laid out on canvases of 800 x 600:
//
// - "BaseRoomController" (also in its configured forms): its entry, the faction's
//   BaseResourceController, the controller view and, on a canvas over the room's, the HUD: a
//   full-screen swipe surface and the terminals' markers (a label on a button, placed at each
//   terminal's screen point), made from the "BaseRoomTargetView" template.
// - the room "Council.Room.Headquarter": three settings ("Hangar", "Bridge" the default,
//   "Lab"), each a full-screen picture of its own colour, an orthographic main camera that maps
//   world units to canvas units around the screen's centre, and one terminal per entry of
//   kTerminals: a scene-load command that pushes the named scene (configured, additive).
//   The headquarters' screens join the room by adding a row there.
// - "BaseUI" in its configured forms: the top bar (back button, header, title, title icon,
//   clock, and the Rad view with its cost, gain, collect button and income progress).

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vandrel::base::scenes {

void BuildBaseRoomControllerScene(platform::Scene& a_scene);
void BuildHeadquarterRoomScene(platform::Scene& a_scene);
void BuildBaseUIScene(platform::Scene& a_scene);

// Registers the three scenes under their names (the controller and the top bar also under
// their configured names) unless scenes of those names are registered.
void RegisterBaseRoomScenes(platform::Engine& a_engine);

// The ids of the headquarters room's settings, in order (the keys of their UI icons).
std::vector<std::string> HeadquarterSettingIds();

}  // namespace vandrel::base::scenes
