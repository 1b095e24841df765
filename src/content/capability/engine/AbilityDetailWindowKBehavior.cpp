#include "content/capability/engine/AbilityDetailWindowKBehavior.h"

namespace vandrel::capability::engine {

using kel::mvc::KComponentPtr;
using DetailWindow = AbilityDetailWindow;

AbilityDetailWindowKBehavior::AbilityDetailWindowKBehavior()
    : m_parts({
          [](const DetailWindow& a_window) -> KComponentPtr { return a_window.Card(); },
          [](const DetailWindow& a_window) -> KComponentPtr { return a_window.TypeText(); },
          [](const DetailWindow& a_window) -> KComponentPtr { return a_window.CostText(); },
          [](const DetailWindow& a_window) -> KComponentPtr { return a_window.EffectText(); },
          [](const DetailWindow& a_window) -> KComponentPtr { return a_window.DetailText(); },
      }) {}

bool AbilityDetailWindowKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<DetailWindow>(a_component);
    if (m_window == nullptr) {
        return refuse(a_component, "AbilityDetailWindow");
    }
    m_parts.Bind(*m_window);
    return true;
}

void AbilityDetailWindowKBehavior::RemoveComponent() {
    const AbilityDetailWindowPtr window = std::move(m_window);
    m_window = nullptr;
    FrameKBehavior::RemoveComponent();
    if (window != nullptr) {
        m_parts.Unbind(*window);
    }
}

}  // namespace vandrel::capability::engine
