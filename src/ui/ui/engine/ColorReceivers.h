#pragma once
// What colours are put on and read from on the engine side: IColorReceiver takes a colour
// value (a colorizer puts it on its widget; the colour actions take it as their target
// colour, so a colorizer that passes named colours on drives them), and IColorizerAccess is
// what the colour actions need of a colorizer: the colour its target shows now and a colour
// put on it.

#include "core/basic/TypeName.h"
#include "platform/engine/Color.h"

namespace kel::ui::engine {

class IColorReceiver {
public:
    virtual ~IColorReceiver() = default;
    // Takes the colour.
    virtual void SetColor(const platform::Color& a_color) = 0;

protected:
    IColorReceiver() = default;
    IColorReceiver(const IColorReceiver&) = default;
    IColorReceiver& operator=(const IColorReceiver&) = default;
};

class IColorizerAccess : public virtual IColorReceiver {
public:
    // The colour the target shows now.
    [[nodiscard]] virtual platform::Color CurrentColor() const = 0;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::IColorReceiver, "KEL.Lib.UI.Engine.IColorReceiver")
KEL_TYPE_NAME(kel::ui::engine::IColorizerAccess, "KEL.Lib.UI.Engine.IColorizerAccess")
