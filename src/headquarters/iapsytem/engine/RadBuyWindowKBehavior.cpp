#include "headquarters/iapsytem/engine/RadBuyWindowKBehavior.h"

#include <memory>

#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::iapsytem::engine {

void RadBuyWindowKBehavior::SetOfferView(std::size_t a_index, RadBuyControlKBehavior* a_view) {
    if (a_index < m_offers.size()) {
        m_offers[a_index] = a_view;
    }
}

RadBuyControlKBehavior* RadBuyWindowKBehavior::OfferView(std::size_t a_index) const {
    return a_index < m_offers.size() ? m_offers[a_index].Get() : nullptr;
}

bool RadBuyWindowKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<RadBuyWindow>(a_component);
    if (m_window == nullptr) {
        return refuse(a_component, "RadBuyWindow");
    }
    for (std::size_t i = 0; i < m_offers.size() && i < m_window->Offers().size(); ++i) {
        kel::ui::engine::BindChild(m_offers[i].Get(), m_window->Offers()[i]);
    }
    return true;
}

void RadBuyWindowKBehavior::RemoveComponent() {
    const RadBuyWindowPtr window = std::move(m_window);
    m_window = nullptr;
    FrameKBehavior::RemoveComponent();
    if (window != nullptr) {
        for (std::size_t i = 0; i < m_offers.size() && i < window->Offers().size(); ++i) {
            kel::ui::engine::UnbindChild(m_offers[i].Get(), window->Offers()[i]);
        }
    }
}

}  // namespace vandrel::iapsytem::engine
