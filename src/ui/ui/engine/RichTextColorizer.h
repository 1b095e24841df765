#pragma once
// RichTextColorizer: a colorizer of a text widget, rich or plain (the one set, else the one
// on its own scene object).

#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/Colorizer.h"

namespace kel::ui::engine {

class RichTextColorizer : public Colorizer {
public:
    [[nodiscard]] platform::TextGraphic* Text() const;
    void SetText(platform::TextGraphic* a_text) { m_text = a_text; }
    // The widget's colour; transparent black without a widget.
    [[nodiscard]] platform::Color CurrentColor() const override;

protected:
    void applyColor(const platform::Color& a_color) override;

private:
    mutable platform::Ref<platform::TextGraphic> m_text;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::RichTextColorizer, "KEL.Lib.UI.Engine.RichTextColorizer")
