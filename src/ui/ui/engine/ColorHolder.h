#pragma once
// ColorHolder: one named colour of the scene data. Its key is its scene object's name;
// its colour is what the editor set (white until set).

#include "core/basic/TypeName.h"
#include "core/structure/ObjectNameKeyHolder.h"
#include "platform/engine/Color.h"

namespace kel::ui::engine {

class ColorHolder : public structure::ObjectNameKeyHolder {
public:
    ColorHolder() = default;
    explicit ColorHolder(platform::Color a_color) : m_color(a_color) {}

    [[nodiscard]] platform::Color Color() const noexcept { return m_color; }
    void SetColor(platform::Color a_color) noexcept { m_color = a_color; }

private:
    platform::Color m_color{1.0F, 1.0F, 1.0F, 1.0F};
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ColorHolder, "KEL.Lib.UI.Engine.ColorHolder")
