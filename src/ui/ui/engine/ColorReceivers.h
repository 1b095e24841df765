#pragma once
// What the colour actions need of a colorizer (IColorizerAccess): the colour its target shows
// now, and a colour put on it (IColorReceiver). Every Colorizer is one; the colour actions
// take their target colour as a receiver, so a colorizer that passes named colours on drives
// them.

#include "core/basic/TypeName.h"
#include "platform/engine/Color.h"
#include "ui/ui/engine/IColorReceiver.h"

namespace kel::ui::engine {

class IColorizerAccess : public virtual IColorReceiver {
public:
    // The colour the target shows now.
    [[nodiscard]] virtual platform::Color CurrentColor() const = 0;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::IColorizerAccess, "KEL.Lib.UI.Engine.IColorizerAccess")
