#pragma once
// RadBuyControl: one offer of the Rad shop, its id the product key: the Rad it gives
// (RadLabel, id + "RadLabel"), its price (PriceLabel, id + "PriceLabel") and the button that
// buys it (Button, id + "Button"). The shop window fills the labels and handles the button.
//
// Make it with KObject::Make<RadBuyControl>(product key).

#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/Button.h"
#include "ui/ui/Label.h"

namespace vandrel::iapsytem {

class RadBuyControl : public kel::mvc::KComponent {
public:
    explicit RadBuyControl(kel::structure::Key a_id);

    [[nodiscard]] const kel::ui::LabelPtr& RadLabel() const noexcept { return m_radLabel; }
    [[nodiscard]] const kel::ui::LabelPtr& PriceLabel() const noexcept { return m_priceLabel; }
    [[nodiscard]] const kel::ui::ButtonPtr& Button() const noexcept { return m_button; }

private:
    kel::ui::LabelPtr m_radLabel;
    kel::ui::LabelPtr m_priceLabel;
    kel::ui::ButtonPtr m_button;
};

using RadBuyControlPtr = std::shared_ptr<RadBuyControl>;

}  // namespace vandrel::iapsytem

KEL_TYPE_NAME(vandrel::iapsytem::RadBuyControl, "KEL.Game.Vandrel.IAPSytem.RadBuyControl")
