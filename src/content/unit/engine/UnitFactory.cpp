/*
 * Supplies the base unit factory with two game-specific answers: which types form squads and how
 * high levels go.
 */
#include "content/unit/engine/UnitFactory.h"

#include "content/crafting/Constants.h"
#include "content/unit/Keys.h"

namespace vandrel::unit::engine {

bool UnitFactory::isSquadType(const kel::structure::Key& a_unitType) const {
    // The same pair that UnitTypeCategory maps to Troop, but listed separately; a new troop type
    // has to be added in both places.
    return a_unitType == Keys::Type().Legion || a_unitType == Keys::Type().Lectus;
}

std::int32_t UnitFactory::maxLevel() const {
    return crafting::Constants::MaxLevel;
}

}  // namespace vandrel::unit::engine
