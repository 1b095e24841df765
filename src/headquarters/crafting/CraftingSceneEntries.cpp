/*
 * Defines the key that serves both as the entry's id and as the scene's name in push requests.
 */
#include "headquarters/crafting/CraftingSceneEntries.h"

#include "core/structure/StaticKey.h"

namespace vandrel::crafting {

const kel::structure::Key& UnitCraftingBGSceneEntry::kUnitCraftingBG() {
    return kel::structure::StaticKey<"UnitCraftingBG">();
}

}  // namespace vandrel::crafting
