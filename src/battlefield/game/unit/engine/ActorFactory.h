#pragma once
// ActorFactory: a resource-link-holder factory of plain actors for scenes. An entity whose
// parameters hold "Equipment.Type" (an int, 0) and "Slot.Resource" (a text array, each text one
// supported slot, in order) becomes an Actor of the unit type "Type" with the id, those slots and
// the entity's links; anything else makes nothing. The base factory then pours the entity's
// "Stat" resource into it. No code of the game creates one.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

namespace kel::game::unit::engine {

class ActorFactory : public resource::engine::AbstractResourceLinkHolderFactory {
public:
    ActorFactory() = default;

protected:
    // The actor of the id (see the class comment); none, silently, otherwise.
    [[nodiscard]] mvc::KComponentPtr createNewComponent(
        const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
        const resource::ResourceLinksPtr& a_resources) override;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::ActorFactory, "KEL.Lib.Game.Unit.Engine.ActorFactory")
