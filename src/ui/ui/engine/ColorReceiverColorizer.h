#pragma once
// ColorReceiverColorizer: passes every colour on to the other colour receivers of its own
// scene object (a colour animation, so that a named colour becomes its target), gathered on
// first use in component order.

#include <vector>

#include "core/basic/TypeName.h"
#include "ui/ui/engine/Colorizer.h"
#include "ui/ui/engine/IColorReceiver.h"

namespace kel::ui::engine {

class ColorReceiverColorizer : public Colorizer {
public:
    // The colour passed on last; transparent black (0, 0, 0, 0) before the first.
    [[nodiscard]] platform::Color CurrentColor() const override { return m_currentColor; }

protected:
    void applyColor(const platform::Color& a_color) override;

private:
    std::vector<IColorReceiver*> m_colorReceiver;
    bool m_gathered = false;
    platform::Color m_currentColor{0.0F, 0.0F, 0.0F, 0.0F};
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ColorReceiverColorizer,
              "KEL.Lib.UI.Engine.ColorReceiverColorizer")
