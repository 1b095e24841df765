#pragma once
// Vandrel.Crafting.Keys: the key tables of the crafting screens. UnitCrafting, the unit crafting
// screen's table, has no entries yet.

namespace vandrel::crafting {

struct Keys {
    struct UnitCraftingKeys {};

    static const UnitCraftingKeys& UnitCrafting();
};

}  // namespace vandrel::crafting
