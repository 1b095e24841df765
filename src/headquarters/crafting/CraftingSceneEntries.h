#pragma once
// The entries of the two scenes every crafting screen pushes additively when it loads:
// "CraftingUI" (its entry is the content layer's CraftingUISceneEntry, which holds the one
// crafting window view the loaded screen binds its own CraftingWindow to) and "UnitCraftingBG",
// the 3D surroundings, whose entry is here. Both load at once; showing, hiding and unloading
// them do nothing (the screens do it).

#include "content/crafting/CraftingUISceneEntry.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::crafting {

class UnitCraftingBGSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "UnitCraftingBG".
    static const kel::structure::Key& kUnitCraftingBG();

    [[nodiscard]] kel::structure::Key Id() const override { return kUnitCraftingBG(); }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::UnitCraftingBGSceneEntry,
              "KEL.Game.Vandrel.Crafting.UnitCraftingBGSceneEntry")
