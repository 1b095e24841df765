#pragma once
// Vandrel.Unit.Keys: the two factions and the four unit types of each, in the order hero,
// heavy, light, troop, with the rules that derive a faction from a unit or deck
// configuration, the hero type from a faction and the category of a unit type. Every key is
// namespace-less and made from its text: the dot in "Vuzu.Armatus" is part of the name, so
// the hash is that of the whole text, as the databases store it.

#include <array>

#include "battlefield/game/configuration/AbstractUnitConfiguration.h"
#include "battlefield/game/configuration/DeckConfiguration.h"
#include "core/structure/Key.h"

namespace vandrel::unit {

struct Keys {
    struct FactionKeys {
        // The scene-transfer key of the chosen faction.
        kel::structure::Key Faction{"Faction"};
        kel::structure::Key Vuzu{"Vuzu"};
        kel::structure::Key Council{"Council"};

        // Council when the configuration's unit type is one of Council's four, else Vuzu.
        [[nodiscard]] static const kel::structure::Key& UnitFaction(
            const kel::game::configuration::AbstractUnitConfiguration& a_config);
        // The faction of the deck's first unit configuration; none, with a warning, for a
        // deck without unit configurations (it belongs to no faction).
        [[nodiscard]] static kel::structure::Key DeckFaction(
            const kel::game::configuration::DeckConfiguration& a_config);
    };
    struct TypeKeys {
        // The categories.
        kel::structure::Key UnitType{"UnitType"};
        kel::structure::Key Hero{"Hero"};
        kel::structure::Key Heavy{"Heavy"};
        kel::structure::Key Light{"Light"};
        kel::structure::Key Troop{"Troop"};
        // Vuzu.
        kel::structure::Key Armatus{"Vuzu.Armatus"};
        kel::structure::Key Bestia{"Vuzu.Bestia"};
        kel::structure::Key Harpe{"Vuzu.Harpe"};
        kel::structure::Key Lectus{"Vuzu.Lectus"};
        // Council.
        kel::structure::Key Gladius{"Council.Gladius"};
        kel::structure::Key Onager{"Council.Onager"};
        kel::structure::Key Scorpion{"Council.Scorpion"};
        kel::structure::Key Legion{"Council.Legion"};

        // Gladius for Council; Armatus for any other key, none included.
        [[nodiscard]] static const kel::structure::Key& FactionHeroType(
            const kel::structure::Key& a_factionType);
        // Hero, Heavy, Light or Troop for the eight unit types; Key::Null() for any other key.
        [[nodiscard]] static const kel::structure::Key& UnitTypeCategory(
            const kel::structure::Key& a_unitType);
    };
    struct SetKeys {
        kel::structure::Key Prius{"Council.Prius"};
        kel::structure::Key Decimatus{"Council.Decimatus"};
        kel::structure::Key Rhinoceros{"Council.Rhinoceros"};
    };
    // Each faction's four unit types in the order hero, heavy, light, troop: the very key
    // objects of TypeKeys.
    struct UnitTypes {
        using List = std::array<kel::structure::Key, 4>;

        UnitTypes();

        List Council;
        List Vuzu;

        // Council's list for Council, Vuzu's for any other key (the list itself).
        [[nodiscard]] static const List& FactionUnits(const kel::structure::Key& a_faction);
    };

    static const FactionKeys& Faction();
    static const TypeKeys& Type();
    static const SetKeys& Set();
    static const UnitTypes& FactionUnitTypes();
};

}  // namespace vandrel::unit
