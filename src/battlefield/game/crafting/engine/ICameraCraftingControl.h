#pragma once
// ICameraCraftingControl: what the equipment and unit configurator views ask of the game's
// crafting camera control: to know the virtual camera of each slot holder they show, and,
// while a part is mounted, to let the part's own slot holders' cameras stand in for the unit's
// cameras of those slots. The game's crafting camera control implements it.

#include "core/basic/TypeName.h"

namespace kel::game::crafting::engine {

class SlotHolder;

class ICameraCraftingControl {
public:
    virtual ~ICameraCraftingControl() = default;
    // Registers the holder's slot camera for the holder's slot key, unless one is registered.
    virtual void ConfigureVirtualSlotCamera(SlotHolder& a_holder) = 0;
    // Installs the holder's camera for the holder's slot, remembering the one it replaces.
    virtual void OverwriteVirtualSlotCamera(SlotHolder& a_holder) = 0;
    // Restores the camera the holder's one replaced, if any.
    virtual void RemoveOverwrittenSlotCamera(SlotHolder& a_holder) = 0;

protected:
    ICameraCraftingControl() = default;
    ICameraCraftingControl(const ICameraCraftingControl&) = default;
    ICameraCraftingControl& operator=(const ICameraCraftingControl&) = default;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::ICameraCraftingControl,
              "KEL.Lib.Game.Crafting.Engine.ICameraCraftingControl")
