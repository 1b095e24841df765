#pragma once
// HeroFactory: the component factory "HeroFactory" that makes a Hero of a hero entry. The
// entry's stat resource ("Stat") gives the hero's faction (its key stat "Faction") and the
// unit types of its three deck slots (the key stats "UnitType.Slot.0" to "UnitType.Slot.2");
// the hero supports its faction's hero type (Council.Gladius for "Council", Vuzu.Armatus for
// any other faction) followed by those three, and carries the property "UnitType", its faction.
// The base factory then pours the stats into it.
//
// An entry without a stat resource makes no hero; one whose stats lack "Faction" or a slot
// stat (or hold another kind there) makes none either, with the error "Hero {0} lacks the key
// stat {1}; it is not made" (tag "HeroFactory").

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

namespace vandrel::herosystem::engine {

class HeroFactory : public kel::resource::engine::AbstractResourceLinkHolderFactory {
public:
    HeroFactory() = default;

protected:
    // The hero of the entry (see the class comment); none when it cannot be made.
    [[nodiscard]] kel::mvc::KComponentPtr createNewComponent(
        const kel::structure::Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
        const kel::resource::ResourceLinksPtr& a_resources) override;
};

}  // namespace vandrel::herosystem::engine

KEL_TYPE_NAME(vandrel::herosystem::engine::HeroFactory,
              "KEL.Game.Vandrel.HeroSystem.Engine.HeroFactory")
