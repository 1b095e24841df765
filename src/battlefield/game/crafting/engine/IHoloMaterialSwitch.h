#pragma once
// IHoloMaterialSwitch: the game's crafting view of a part model as the equipment configurator
// view uses it: a part just mounted is shown holographic until it is confirmed, then solid.
// The game's crafting views of parts (on the part model's object, beside its CraftingKBehavior)
// implement it.

#include "core/basic/TypeName.h"

namespace kel::game::crafting::engine {

class IHoloMaterialSwitch {
public:
    virtual ~IHoloMaterialSwitch() = default;
    // Switches the part's model to its holographic material.
    virtual void ActivateHoloMaterial() = 0;
    // Switches the part's model back to its own material.
    virtual void ActivateSolidMaterial() = 0;

protected:
    IHoloMaterialSwitch() = default;
    IHoloMaterialSwitch(const IHoloMaterialSwitch&) = default;
    IHoloMaterialSwitch& operator=(const IHoloMaterialSwitch&) = default;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::IHoloMaterialSwitch,
              "KEL.Lib.Game.Crafting.Engine.IHoloMaterialSwitch")
