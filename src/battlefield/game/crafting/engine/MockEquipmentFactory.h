#pragma once
// MockEquipmentFactory: a resource-link-holder factory of equipment for tests and scenes
// without the game's content. An entity whose parameters hold "Equipment.Type" (an int: Armor
// or Weapon) and "Slot.Resource" (a key array, one supported slot per key) becomes an Armor or
// a Weapon with the id, those slots, the entity's links, the equipment configuration its links
// hold under the kind "Configuration" and its own category (none without one), and a
// requirement without stats (DummyRequirement); any other type makes nothing. The base
// factory then pours the entity's "Stat" resource into it.

#include <cstdint>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

namespace kel::game::crafting::engine {

class MockEquipmentFactory : public resource::engine::AbstractResourceLinkHolderFactory {
public:
    enum class EquipmentType : std::int32_t { Armor = 0, Weapon = 1 };

    MockEquipmentFactory() = default;

protected:
    [[nodiscard]] mvc::KComponentPtr createNewComponent(
        const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
        const resource::ResourceLinksPtr& a_resources) override;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::MockEquipmentFactory,
              "KEL.Lib.Game.Crafting.Engine.MockEquipmentFactory")
