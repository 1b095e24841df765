#pragma once
// LabelColorizer: a colorizer that colours a label through its model: it sets the Color of
// its label view's label, which the view writes into the widget.

#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/Colorizer.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace kel::ui::engine {

class LabelColorizer : public Colorizer {
public:
    // The label view coloured (the one set, else the one on its own scene object).
    [[nodiscard]] LabelKBehavior* LabelView() const;
    void SetLabelView(LabelKBehavior* a_view) { m_labelKBehavior = a_view; }
    // The label's Color; transparent black while the view shows no label.
    [[nodiscard]] platform::Color CurrentColor() const override;

protected:
    void applyColor(const platform::Color& a_color) override;

private:
    mutable platform::Ref<LabelKBehavior> m_labelKBehavior;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::LabelColorizer, "KEL.Lib.UI.Engine.LabelColorizer")
