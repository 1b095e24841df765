#pragma once
// AbstractAbilityKBehavior: what the battlefield needs of an ability's engine view. The ability
// factory binds one to each ability it makes with a view; the unit's controller lists it and
// tells it the equipment view the ability is shown from. The battle mechanics' ability view
// derives from it and extends SetEquipmentKBehavior (it initialises the ability's actions again
// with that equipment view), calling this one first.
//
// The equipment view is kept as an engine reference (none once destroyed).

#include <memory>

#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/unit/Ability.h"
#include "core/basic/TypeName.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit::engine {

class AbstractAbilityKBehavior : public resource::engine::AbstractResourceLinkHolderKBehavior {
public:
    // The bound ability; none while unbound or when the component is no ability.
    [[nodiscard]] AbilityPtr Ability() const {
        return std::dynamic_pointer_cast<unit::Ability>(KComponent());
    }
    // The equipment view the ability is shown from; none before it was told one.
    [[nodiscard]] crafting::engine::CraftingKBehavior* EquipmentKBehavior() const noexcept {
        return m_equipmentKBehavior.Get();
    }
    // Stores the equipment view. No result, no failure.
    virtual void SetEquipmentKBehavior(crafting::engine::CraftingKBehavior* a_equipment) {
        m_equipmentKBehavior = a_equipment;
    }

protected:
    AbstractAbilityKBehavior() = default;

private:
    platform::Ref<crafting::engine::CraftingKBehavior> m_equipmentKBehavior;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::AbstractAbilityKBehavior,
              "KEL.Lib.Game.Unit.Engine.AbstractAbilityKBehavior")
