#pragma once
// UnitFactory: the game's unit factory, the component factory "UnitFactory" of the crafting
// controller, the unit configurator and the unit loader. It makes units from their
// "Parameter" resource as the library's unit factory does (AbstractUnitFactory): the troop
// types "Council.Legion" and "Vuzu.Lectus" become squads, every other type a plain unit, and
// every unit mirrors "Armor", "Damage", "RadGain" and "RadCost" up to the game's highest level
// (Vandrel.Crafting.Constants.MaxLevel). Parameters without "UnitType" or "Slot.Resource"
// make no unit; the factory logs nothing itself.

#include <cstdint>

#include "battlefield/game/unit/engine/AbstractUnitFactory.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace vandrel::unit::engine {

class UnitFactory : public kel::game::unit::engine::AbstractUnitFactory {
public:
    UnitFactory() = default;

protected:
    // True for the two troop types.
    [[nodiscard]] bool isSquadType(const kel::structure::Key& a_unitType) const override;
    // Vandrel.Crafting.Constants.MaxLevel.
    [[nodiscard]] std::int32_t maxLevel() const override;
};

}  // namespace vandrel::unit::engine

KEL_TYPE_NAME(vandrel::unit::engine::UnitFactory, "KEL.Game.Vandrel.Unit.Engine.UnitFactory")
