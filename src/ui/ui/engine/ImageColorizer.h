#pragma once
// ImageColorizer: a colorizer of an image widget (the one set, else the one on its own
// scene object).

#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ImageWidget.h"
#include "ui/ui/engine/Colorizer.h"

namespace kel::ui::engine {

class ImageColorizer : public Colorizer {
public:
    [[nodiscard]] platform::ImageWidget* Image() const;
    void SetImage(platform::ImageWidget* a_image) { m_image = a_image; }
    // The widget's colour; transparent black without a widget.
    [[nodiscard]] platform::Color CurrentColor() const override;

protected:
    void applyColor(const platform::Color& a_color) override;

private:
    mutable platform::Ref<platform::ImageWidget> m_image;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ImageColorizer, "KEL.Lib.UI.Engine.ImageColorizer")
