#pragma once
// IColorReceiver: something that takes a colour value (a colorizer, a colour animation).

#include "core/basic/TypeName.h"
#include "platform/engine/Color.h"

namespace kel::ui::engine {

class IColorReceiver {
public:
    virtual ~IColorReceiver() = default;
    // Takes the colour.
    virtual void SetColor(const platform::Color& a_color) = 0;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::IColorReceiver, "KEL.Lib.UI.Engine.IColorReceiver")
