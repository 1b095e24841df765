#pragma once
// AbstractUnitFactory: the library's part of the game's unit factory, the resource-link-holder
// factory that makes units from their "Parameter" resource. A unit needs the parameters
// "UnitType" (a key) and "Slot.Resource" (a key array, each key one supported slot, in
// order); without either (or of another value type) nothing is made. The unit is a squad
// (MultiActor) when the game says its type is a squad type, else a plain Actor; it carries a
// level-based stat converter over "Armor", "Damage", "RadGain" and "RadCost" up to the game's
// maximum level, holding the mirrored stats itself, attached to the unit and added to it as a
// stat set, so the unit shows those stats at its current level. The base factory then pours
// the unit's "Stat" resource into it.
//
// The game's factory derives from it and says which unit types are squads and what the
// maximum level is.

#include <cstdint>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

namespace kel::game::unit::engine {

class AbstractUnitFactory : public resource::engine::AbstractResourceLinkHolderFactory {
protected:
    AbstractUnitFactory() = default;

    // The unit of the id made from the parameters (see the class comment); none, silently,
    // without both parameters.
    [[nodiscard]] mvc::KComponentPtr createNewComponent(
        const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
        const resource::ResourceLinksPtr& a_resources) override;

    // True when units of the type are squads.
    [[nodiscard]] virtual bool isSquadType(const structure::Key& a_unitType) const = 0;
    // The highest level the units' converters mirror.
    [[nodiscard]] virtual std::int32_t maxLevel() const = 0;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::AbstractUnitFactory,
              "KEL.Lib.Game.Unit.Engine.AbstractUnitFactory")
