#pragma once
// EquipmentFactory: the component factory "EquipmentFactory" of the crafting controller, the
// unit configurator and the unit loader. It makes the equipment of an entry from its
// "Parameter" resource: the crafting type key "EquipmentType" picks the kind ("Weapon" a
// Weapon, "Armor" an Armor, "Item" an EquipmentItem), the key array "Slot.Resource" gives the
// supported slots in order, and the equipment configuration the entry links under the kind
// "Configuration" (none without one) is the one it is built with. Its Rad cost is that of a
// unit other than a hero (BasicRequirement). Parameters without the type or the slots, or of
// another type, make nothing (the base factory logs it).
//
// The base factory then pours the entry's "Stat" resource into the equipment, and the
// equipment is named: its "Name" is the key made of the translation of the entry's key in the
// namespace "Equipment" (without a text, the key's full path).

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

namespace vandrel::crafting::engine {

class EquipmentFactory : public kel::resource::engine::AbstractResourceLinkHolderFactory {
public:
    EquipmentFactory() = default;

protected:
    // The equipment of the entry (see the class comment); none when it cannot be made.
    [[nodiscard]] kel::mvc::KComponentPtr createNewComponent(
        const kel::structure::Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
        const kel::resource::ResourceLinksPtr& a_resources) override;
    // The stats as the base factory pours them, then the translated name.
    void deserializeStats(const kel::mvc::KComponentPtr& a_component,
                          const kel::resource::PropertyResource& a_stats) override;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::EquipmentFactory,
              "KEL.Game.Vandrel.Crafting.Engine.EquipmentFactory")
