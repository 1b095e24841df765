/*
 * Defines the key that serves as the id of the crafting scene's entry.
 */
#include "content/crafting/CraftingUISceneEntry.h"

#include "core/structure/StaticKey.h"

namespace vandrel::crafting {

const kel::structure::Key& CraftingUISceneEntry::kCraftingUI() {
    return kel::structure::StaticKey<"CraftingUI">();
}

}  // namespace vandrel::crafting
