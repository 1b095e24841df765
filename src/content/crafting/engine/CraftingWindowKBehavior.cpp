/*
 * Connects a CraftingWindow to the child views of the scene and lets it go again. The constructor
 * gives m_parts one getter for each part, initComponent keeps the window and binds the parts to
 * it, and RemoveComponent undoes both.
 */
#include "content/crafting/engine/CraftingWindowKBehavior.h"

#include <memory>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::crafting::engine {

using kel::mvc::KComponentPtr;

// The getters have to follow the order of the Part enum, because SetPartView and PartView address
// the same m_parts by Part; two swapped getters would pair views with the wrong components.
CraftingWindowKBehavior::CraftingWindowKBehavior()
    : m_parts({
          [](const crafting::CraftingWindow& a_window) -> KComponentPtr {
              return a_window.CardViewFrame();
          },
          [](const crafting::CraftingWindow& a_window) -> KComponentPtr {
              return a_window.StatFrame();
          },
          [](const crafting::CraftingWindow& a_window) -> KComponentPtr {
              return a_window.BackButton();
          },
          [](const crafting::CraftingWindow& a_window) -> KComponentPtr { return a_window.Hud(); },
          [](const crafting::CraftingWindow& a_window) -> KComponentPtr {
              return a_window.AbilityFrame();
          },
          [](const crafting::CraftingWindow& a_window) -> KComponentPtr {
              return a_window.DragArea();
          },
      }) {}

bool CraftingWindowKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<crafting::CraftingWindow>(a_component);
    if (m_window == nullptr) {
        return kel::ui::engine::RefuseComponent(*this, *a_component, "CraftingWindow");
    }
    if (m_parts.Get(CardViewFrame) == nullptr || m_parts.Get(StatFrame) == nullptr) {
        kel::debug::Logger::Error(
            Type().ObjectName(), kel::Format("UnitCraftingWindowKBehavior {0} no Card View or Header Frame found",
                             Object().Name()));
    }
    m_parts.Bind(*m_window);
    return true;
}

void CraftingWindowKBehavior::RemoveComponent() {
    // The window moves into a local first: Window() is already empty while the base class releases
    // its binding, yet the parts can still be unbound from the window afterwards.
    const CraftingWindowPtr window = std::move(m_window);
    m_window = nullptr;
    KComponentKBehavior::RemoveComponent();
    if (window != nullptr) {
        m_parts.Unbind(*window);
    }
}

}  // namespace vandrel::crafting::engine
