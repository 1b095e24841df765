/*
 * Reads and writes a colour through the label of a label view found on demand; without a bound
 * label, reading gives transparent black and writing does nothing.
 */
#include "ui/ui/engine/LabelColorizer.h"

#include "platform/engine/SceneObject.h"

namespace kel::ui::engine {

LabelKBehavior* LabelColorizer::LabelView() const {
    // Searched again on each call while the reference is empty.
    if (m_labelKBehavior.Get() == nullptr) {
        m_labelKBehavior = Object().GetBehavior<LabelKBehavior>();
    }
    return m_labelKBehavior.Get();
}

platform::Color LabelColorizer::CurrentColor() const {
    const LabelKBehavior* view = LabelView();
    if (view == nullptr || view->Label() == nullptr) {
        return platform::Color{0.0F, 0.0F, 0.0F, 0.0F};
    }
    return view->Label()->Color();
}

void LabelColorizer::applyColor(const platform::Color& a_color) {
    if (const LabelKBehavior* view = LabelView(); view != nullptr && view->Label() != nullptr) {
        view->Label()->SetColor(a_color);
    }
}

}  // namespace kel::ui::engine
