#pragma once
// Faction: one player's side in a match. So far it is only what the map asks of it: which
// sides are enemies. Its Rad, deck, built units and hero come with unit building, which
// extends this class.
//
// Make factions with KObject::Make<Faction>(player id).

#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"

namespace kel::game::unit {

class Faction : public mvc::KComponent {
public:
    // A faction whose id is the player's id.
    explicit Faction(structure::Key a_playerId);

    // True unless the other is this very faction: every other side is an enemy, none
    // included.
    [[nodiscard]] bool IsEnemyOf(const Faction* a_other) const noexcept { return a_other != this; }
};

using FactionPtr = std::shared_ptr<Faction>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::Faction, "KEL.Lib.Game.Unit.Faction")
