/*
 * Connects one offer's child views to a RadBuyControl and later takes the connection apart. The
 * control is remembered in m_control, which unbinding needs to find the same children again.
 */
#include "headquarters/iapsytem/engine/RadBuyControlKBehavior.h"

#include <memory>

#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::iapsytem::engine {

using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

bool RadBuyControlKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    // The base has already accepted the component here, so a component of another type is turned
    // down through RefuseComponent.
    m_control = std::dynamic_pointer_cast<RadBuyControl>(a_component);
    if (m_control == nullptr) {
        return kel::ui::engine::RefuseComponent(*this, *a_component, "RadBuyControl");
    }
    BindChild(m_radLabel.Get(), m_control->RadLabel());
    BindChild(m_priceLabel.Get(), m_control->PriceLabel());
    BindChild(m_button.Get(), m_control->Button());
    return true;
}

void RadBuyControlKBehavior::RemoveComponent() {
    // Moving the control to a local makes Control() null before the base unbinds, yet keeps the
    // children reachable for the calls that follow.
    const RadBuyControlPtr control = std::move(m_control);
    m_control = nullptr;
    KComponentKBehavior::RemoveComponent();
    if (control != nullptr) {
        UnbindChild(m_radLabel.Get(), control->RadLabel());
        UnbindChild(m_priceLabel.Get(), control->PriceLabel());
        UnbindChild(m_button.Get(), control->Button());
    }
}

}  // namespace vandrel::iapsytem::engine
