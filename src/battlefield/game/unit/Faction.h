#pragma once
// Faction: one player's side in a match. So far it is what the map and its queries ask of
// it: which sides are enemies, and the units it built that have not died, in build order.
// Its Rad, deck, hero and the building itself come with unit building, which extends this
// class and enters and removes its units through the protected pair below.
//
// The faction holds its built units; a unit only watches its faction.
//
// Make factions with KObject::Make<Faction>(player id).

#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"

namespace kel::game::unit {

class Actor;

class Faction : public mvc::KComponent {
public:
    using BuildUnitMap = db::generic::OrderedKeyMap<std::shared_ptr<Actor>>;

    // A faction whose id is the player's id.
    explicit Faction(structure::Key a_playerId);

    // True unless the other is this very faction: every other side is an enemy, none
    // included.
    [[nodiscard]] bool IsEnemyOf(const Faction* a_other) const noexcept { return a_other != this; }

    // The built units that have not died, by unit id, in build order.
    [[nodiscard]] const BuildUnitMap& BuildUnits() const noexcept { return m_buildUnits; }
    // True when the unit's id is among the built units; false for none.
    [[nodiscard]] bool OwnsUnit(const Actor* a_actor) const;

protected:
    // Enters the unit under its id; false (nothing changed) for none or an id entered already.
    bool addBuildUnit(const std::shared_ptr<Actor>& a_actor);
    // Removes the unit of the id; false when there is none (a repeated removal is harmless).
    bool removeBuildUnit(const structure::Key& a_actorId);

private:
    BuildUnitMap m_buildUnits;
};

using FactionPtr = std::shared_ptr<Faction>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::Faction, "KEL.Lib.Game.Unit.Faction")
