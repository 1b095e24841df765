#pragma once
// EquipmentStatSetFactory: the resource-link-holder factory of parts. An entity whose
// parameters hold "EquipmentStatSetKeys.Type" with the int value of Part and "Slot.Resource"
// (a key array, one supported slot per key) becomes a Part with the id, those slots and the
// entity's links; anything else, a modifier entity included, makes nothing. The base factory
// then pours the entity's "Stat" resource into the part.

#include <cstdint>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

namespace kel::game::crafting::engine {

class EquipmentStatSetFactory : public resource::engine::AbstractResourceLinkHolderFactory {
public:
    enum class EquipmentStatSetType : std::int32_t { Part = 0, Modifier = 1 };

    EquipmentStatSetFactory() = default;

protected:
    [[nodiscard]] mvc::KComponentPtr createNewComponent(
        const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
        const resource::ResourceLinksPtr& a_resources) override;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::EquipmentStatSetFactory,
              "KEL.Lib.Game.Crafting.Engine.EquipmentStatSetFactory")
