#pragma once
// DummyMapConfiguraion: the development behaviour that lets a level scene start on its own
// without the set-up: Init stores under "MapConfiguration" a map of 2 players, 200 Rad to
// start, the largest index (lane 1, node 6, slot 0), the start positions (1, 0, 0) and
// (1, 6, 0) and 30 seconds a turn. Nothing in the game calls it.

#include "core/basic/TypeName.h"
#include "core/game/generic/DummyConfiguration.h"

namespace vandrel::lobby {

class DummyMapConfiguraion : public kel::game::generic::DummyConfiguration {
public:
    void Init() override;
};

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::DummyMapConfiguraion, "KEL.Game.Vandrel.Lobby.DummyMapConfiguraion")
