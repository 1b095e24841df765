#pragma once
// RadBuyControlKBehavior: the view of one Rad shop offer: binding binds the Rad label, price
// label and button views to the offer's children; unbinding unbinds its own binding, then them.

#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "headquarters/iapsytem/RadBuyControl.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace vandrel::iapsytem::engine {

class RadBuyControlKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    RadBuyControlKBehavior() = default;

    void SetRadLabel(kel::ui::engine::LabelKBehavior* a_view) { m_radLabel = a_view; }
    void SetPriceLabel(kel::ui::engine::LabelKBehavior* a_view) { m_priceLabel = a_view; }
    void SetButton(kel::ui::engine::ButtonKBehavior* a_view) { m_button = a_view; }
    [[nodiscard]] kel::ui::engine::ButtonKBehavior* ButtonView() const { return m_button.Get(); }

    [[nodiscard]] const RadBuyControlPtr& Control() const noexcept { return m_control; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::LabelKBehavior> m_radLabel;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_priceLabel;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_button;
    RadBuyControlPtr m_control;
};

}  // namespace vandrel::iapsytem::engine

KEL_TYPE_NAME(vandrel::iapsytem::engine::RadBuyControlKBehavior,
              "KEL.Game.Vandrel.IAPSytem.Engine.RadBuyControlKBehavior")
