#pragma once
// ISlotCameraOverwrite: what the unit configurator view asks of the game's crafting camera
// control beyond registering slot cameras (ICameraCraftingControl): while a part is mounted, its
// own slot holders' cameras stand in for the unit's cameras of those slots. The game's crafting
// camera control implements both interfaces.

#include "core/basic/TypeName.h"

namespace kel::game::crafting::engine {
class SlotHolder;
}

namespace kel::game::unit::engine {

class ISlotCameraOverwrite {
public:
    virtual ~ISlotCameraOverwrite() = default;
    // Installs the holder's camera for the holder's slot, remembering the one it replaces.
    virtual void OverwriteVirtualSlotCamera(crafting::engine::SlotHolder& a_holder) = 0;
    // Restores the camera the holder's one replaced, if any.
    virtual void RemoveOverwrittenSlotCamera(crafting::engine::SlotHolder& a_holder) = 0;

protected:
    ISlotCameraOverwrite() = default;
    ISlotCameraOverwrite(const ISlotCameraOverwrite&) = default;
    ISlotCameraOverwrite& operator=(const ISlotCameraOverwrite&) = default;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::ISlotCameraOverwrite,
              "KEL.Lib.Game.Unit.Engine.ISlotCameraOverwrite")
