#pragma once
// IAbilityHolder: something that holds abilities (a unit, a hero).

#include <vector>

#include "battlefield/game/unit/Ability.h"
#include "core/basic/TypeName.h"

namespace kel::game::unit {

class IAbilityHolder {
public:
    virtual ~IAbilityHolder() = default;
    // The abilities in the order they were added.
    [[nodiscard]] virtual const std::vector<AbilityPtr>& Abilities() const = 0;
    // Adds the ability and makes the holder its owner; false (nothing changed) when refused.
    virtual bool AddAbility(const AbilityPtr& a_ability) = 0;

protected:
    IAbilityHolder() = default;
    IAbilityHolder(const IAbilityHolder&) = default;
    IAbilityHolder& operator=(const IAbilityHolder&) = default;
};

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::IAbilityHolder, "KEL.Lib.Game.Unit.IAbilityHolder")
