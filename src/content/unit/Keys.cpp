/*
 * Sorts units into factions and categories by comparing keys. The four accessors return shared
 * instances, and the rules read their keys from these, so most results are references into them
 * rather than new keys. Council is tested for explicitly throughout and Vuzu is the fallback,
 * which means an unknown key counts as Vuzu.
 */
#include "content/unit/Keys.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/Singleton.h"

namespace vandrel::unit {

using kel::structure::Key;
using kel::structure::Singleton;

const Keys::FactionKeys& Keys::Faction() {
    return Singleton<FactionKeys>::Instance();
}
const Keys::TypeKeys& Keys::Type() {
    return Singleton<TypeKeys>::Instance();
}
const Keys::SetKeys& Keys::Set() {
    return Singleton<SetKeys>::Instance();
}
const Keys::UnitTypes& Keys::FactionUnitTypes() {
    return Singleton<UnitTypes>::Instance();
}

const Key& Keys::FactionKeys::UnitFaction(
    const kel::game::configuration::AbstractUnitConfiguration& a_config) {
    // Only Council's list is searched: "Council.Onager" is found and gives Council, while
    // "Vuzu.Harpe" and an unknown type both end as Vuzu.
    const UnitTypes::List& council = FactionUnitTypes().Council;
    const bool isCouncil =
        std::any_of(council.begin(), council.end(),
                    [&a_config](const Key& a_type) { return a_type == a_config.UnitTypeId(); });
    return isCouncil ? Keys::Faction().Council : Keys::Faction().Vuzu;
}

Key Keys::FactionKeys::DeckFaction(const kel::game::configuration::DeckConfiguration& a_config) {
    const auto& units = a_config.UnitConfigurations();
    // Must return before front() below, which is undefined on an empty container.
    if (units.empty()) {
        kel::debug::Logger::Warning(
            "Vandrel.Unit.Keys",
            kel::Format("Deck {0} holds no unit configuration and belongs to no faction",
                        a_config.ConfigId()));
        return {};
    }
    // The first configuration decides for the whole deck; later ones of another faction go
    // unnoticed.
    return UnitFaction(*units.front());
}

const Key& Keys::TypeKeys::FactionHeroType(const Key& a_factionType) {
    return a_factionType == Keys::Faction().Council ? Keys::Type().Gladius : Keys::Type().Armatus;
}

// Each test pairs the Vuzu and the Council type of one category, so "Vuzu.Harpe" and
// "Council.Scorpion" both give Light. A new unit type needs an entry here, or it falls through to
// the null key.
const Key& Keys::TypeKeys::UnitTypeCategory(const Key& a_unitType) {
    const TypeKeys& types = Keys::Type();
    if (a_unitType == types.Armatus || a_unitType == types.Gladius) {
        return types.Hero;
    }
    if (a_unitType == types.Bestia || a_unitType == types.Onager) {
        return types.Heavy;
    }
    if (a_unitType == types.Harpe || a_unitType == types.Scorpion) {
        return types.Light;
    }
    if (a_unitType == types.Lectus || a_unitType == types.Legion) {
        return types.Troop;
    }
    return Key::Null();
}

// A position means the same category in both lists: index 1 is heavy, Onager for Council and
// Bestia for Vuzu. Keep new entries aligned.
Keys::UnitTypes::UnitTypes()
    : Council{Keys::Type().Gladius, Keys::Type().Onager, Keys::Type().Scorpion,
              Keys::Type().Legion},
      Vuzu{Keys::Type().Armatus, Keys::Type().Bestia, Keys::Type().Harpe, Keys::Type().Lectus} {}

const Keys::UnitTypes::List& Keys::UnitTypes::FactionUnits(const Key& a_faction) {
    return a_faction == Keys::Faction().Council ? FactionUnitTypes().Council
                                                : FactionUnitTypes().Vuzu;
}

}  // namespace vandrel::unit
