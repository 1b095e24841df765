#pragma once
// The views of the multi-button.
//
// MultiButtonKBehavior: the item view's binding, then each element view below it, in child
// order, is bound to a new Button of its id; the buttons become the row's, and element 0 is
// made active without a state. Every state an element's view writes is relayed to the row
// (MultiButton::ElementStateChanged, with whether the primary pointer is held); after each
// activation the elements show their factors, and the active element's settle is stepped at
// once and then once per fixed step while it runs.
//
// MultiButtonElementKBehavior: a round button. Binding takes the image's colour at half alpha.
// Showing a factor sets the image's alpha and the element's scale to it; the active element is
// moved in front and shows its rotating label. Its circle animation (a clip player) tells the
// settle whether it still plays.

#include <vector>

#include "content/ui/control/MultiButton.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace vandrel::ui::control::engine {

class MultiButtonElementKBehavior : public kel::ui::engine::ButtonKBehavior {
public:
    MultiButtonElementKBehavior() = default;

    void SetRotatingLabel(platform::SceneObject* a_label) { m_rotatingLabel = a_label; }
    void SetCircleEffect(platform::ClipPlayer* a_circle) { m_circleEffect = a_circle; }

    // Shows the element at the factor (scale and alpha); the active one in front, with its
    // rotating label.
    void Show(float a_factor, bool a_active);
    // True while the circle animation plays.
    [[nodiscard]] bool CirclePlaying() const;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    void setAlpha(float a_alpha);

    platform::Ref<platform::SceneObject> m_rotatingLabel;
    platform::Ref<platform::ClipPlayer> m_circleEffect;
    platform::Color m_buttonColor{1.0F, 1.0F, 1.0F, 0.5F};
};

class MultiButtonKBehavior : public kel::ui::engine::UIItemKBehavior {
public:
    MultiButtonKBehavior() = default;

    [[nodiscard]] const MultiButtonPtr& Row() const noexcept { return m_multiButton; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;
    void FixedUpdate() override;

private:
    void stateChanged(std::size_t a_element, const kel::basic::BasicSignalParameterPtr& a_state);
    void activate(std::size_t a_element, kel::ui::ButtonStatePtr a_state);
    void showFactors();
    void settleStep();

    MultiButtonPtr m_multiButton;
    std::vector<platform::Ref<MultiButtonElementKBehavior>> m_buttons;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::MultiButtonElementKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.MultiButtonElementKBehavior")
KEL_TYPE_NAME(vandrel::ui::control::engine::MultiButtonKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.MultiButtonKBehavior")
