/*
 * Hands out the unit crafting key table as one shared instance.
 */
#include "content/crafting/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::crafting {

const Keys::UnitCraftingKeys& Keys::UnitCrafting() {
    return kel::structure::Singleton<UnitCraftingKeys>::Instance();
}

}  // namespace vandrel::crafting
