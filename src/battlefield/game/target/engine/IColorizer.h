#pragma once
// IColorizer: what the arrow views need of the UI framework's colorizer, which sits above this
// layer: switching an engine graphic to a named colour of the colour table.

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::target::engine {

class IColorizer {
public:
    virtual ~IColorizer() = default;
    // Switches to the named colour and applies it to the graphic.
    virtual void ChangeColor(const structure::Key& a_color) = 0;

protected:
    IColorizer() = default;
    IColorizer(const IColorizer&) = default;
    IColorizer& operator=(const IColorizer&) = default;
};

}  // namespace kel::game::target::engine

KEL_TYPE_NAME(kel::game::target::engine::IColorizer, "KEL.Lib.Game.Target.Engine.IColorizer")
