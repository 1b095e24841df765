#include "content/crafting/engine/CraftingWindowKBehavior.h"

#include <string>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::crafting::engine {

using kel::mvc::KComponentPtr;

CraftingWindowKBehavior::CraftingWindowKBehavior()
    : m_parts({
          [](const CraftingWindow& a_window) -> KComponentPtr { return a_window.CardViewFrame(); },
          [](const CraftingWindow& a_window) -> KComponentPtr { return a_window.StatFrame(); },
          [](const CraftingWindow& a_window) -> KComponentPtr { return a_window.BackButton(); },
          [](const CraftingWindow& a_window) -> KComponentPtr { return a_window.Hud(); },
          [](const CraftingWindow& a_window) -> KComponentPtr { return a_window.AbilityFrame(); },
          [](const CraftingWindow& a_window) -> KComponentPtr { return a_window.DragArea(); },
      }) {}

bool CraftingWindowKBehavior::initComponent(const KComponentPtr& a_component) {
    auto window = std::dynamic_pointer_cast<CraftingWindow>(a_component);
    if (window == nullptr || !KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::move(window);
    if (m_parts.Get(CardViewFrame) == nullptr || m_parts.Get(StatFrame) == nullptr) {
        const std::string type = kel::TypeFullName<CraftingWindowKBehavior>();
        kel::debug::Logger::Error(
            type, kel::Format("UnitCraftingWindowKBehavior {0} no Card View or Header Frame found",
                              Object().Name()));
    }
    m_parts.Bind(*m_window);
    return true;
}

void CraftingWindowKBehavior::RemoveComponent() {
    const CraftingWindowPtr window = std::move(m_window);
    m_window = nullptr;
    KComponentKBehavior::RemoveComponent();
    if (window != nullptr) {
        m_parts.Unbind(*window);
    }
}

}  // namespace vandrel::crafting::engine
