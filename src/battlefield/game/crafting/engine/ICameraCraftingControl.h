#pragma once
// ICameraCraftingControl: what the equipment configurator view asks of the game's crafting
// camera control: to know the virtual camera of each slot holder of the equipment it shows.
// The game's crafting camera control implements it.

#include "core/basic/TypeName.h"

namespace kel::game::crafting::engine {

class SlotHolder;

class ICameraCraftingControl {
public:
    virtual ~ICameraCraftingControl() = default;
    // Registers the holder's slot camera for the holder's slot key, unless one is registered.
    virtual void ConfigureVirtualSlotCamera(SlotHolder& a_holder) = 0;

protected:
    ICameraCraftingControl() = default;
    ICameraCraftingControl(const ICameraCraftingControl&) = default;
    ICameraCraftingControl& operator=(const ICameraCraftingControl&) = default;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::ICameraCraftingControl,
              "KEL.Lib.Game.Crafting.Engine.ICameraCraftingControl")
