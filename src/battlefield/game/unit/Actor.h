#pragma once
// Actor: the model of one unit on the battlefield, a stat component and a target. So far it
// is what the map holds in its slots and asks of a unit: its id and its side. Equipment,
// abilities, modifiers, levels, actions, damage and moves come with the units, which extend
// this class (the constructor then takes the unit type, slots and resource links too).
//
// Make actors with KObject::Make<Actor>(id).

#include <memory>

#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/unit/Faction.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatComponent.h"
#include "core/structure/Key.h"

namespace kel::game::unit {

class Actor : public stats::StatComponent, public virtual target::ITarget {
public:
    explicit Actor(structure::Key a_id);

    // The component id, as the target's id.
    [[nodiscard]] structure::Key Id() const override { return StatComponent::Id(); }

    // The owning side; none for templates and before the faction built the unit, or once
    // the faction is gone (the faction holds its units, the unit only watches its faction).
    [[nodiscard]] FactionPtr Faction() const { return m_faction.lock(); }
    // Sets the owning side.
    void Own(const FactionPtr& a_faction) { m_faction = a_faction; }

private:
    std::weak_ptr<unit::Faction> m_faction;
};

using ActorPtr = std::shared_ptr<Actor>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::Actor, "KEL.Lib.Game.Unit.Actor")
