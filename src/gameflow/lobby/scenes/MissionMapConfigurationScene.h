#pragma once
// The scene "MissionMapConfiguration": on a canvas of its own, the local lobby's frame view:
// the map's name and description, the start button with its icon, the own side's and the
// enemy side's player lists (one row per player: name, faction, the deck invitation, the
// chosen deck's cards and hero picture, a colour band that shows the player's colour), the
// gain and pain lists in a scroll area and the close button (back to the screen below), all
// below the headquarters' top bar (the screen above y 540, which stays over the lobby); and the
// scene's entry holding the frame view.

#include <string>

#include "content/ui/scenes/SceneLayout.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::lobby::scenes {

// The lobbies' canvas order: above the mission map, which stays loaded below a lobby opened
// from it, and below the headquarters' top bar, which stays over the lobby with the balance.
inline constexpr int kLobbySortOrder = 1;

// The back of a player row.
inline constexpr platform::Color kPlayerRow{0.20F, 0.26F, 0.36F, 1.0F};

void BuildMissionMapConfigurationScene(platform::Scene& a_scene);

// A player list frame's view below the parent, with the list of player rows the lobbies
// share (380 x 200 a row: name, faction, the deck invitation, the chosen deck's cards and hero
// picture, the colour band).
kel::mvc::engine::KComponentKBehavior* PlayerList(platform::SceneObject& a_parent,
                                                  const std::string& a_name,
                                                  vandrel::ui::scenes::Rect a_rect);
// The same for "NetworkMissionMapConfiguration", with the status label of the network lobby.
void BuildNetworkMissionMapConfigurationScene(platform::Scene& a_scene);

// Registers both builders under "MissionMapConfiguration" and
// "NetworkMissionMapConfiguration" and their configured names; a name already registered
// keeps its builder.
void RegisterMissionMapConfigurationScene(platform::Engine& a_engine);

}  // namespace vandrel::lobby::scenes
