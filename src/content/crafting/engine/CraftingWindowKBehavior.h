#pragma once
// CraftingWindowKBehavior: the one view of the crafting window, in the scene "CraftingUI".
// Its six part views (set in the scene data) show the window's card view frame, stat frame,
// back button, HUD, ability frame and drag area, bound in this order after the window's own
// binding. A view without its card view frame or stat frame view logs "UnitCraftingWindowKBehavior
// {0} no Card View or Header Frame found" ({0}: its object's name) and binds the others.
// Letting the window go unbinds it and then the six views, so the next screen can bind its own.

#include <cstddef>
#include <memory>

#include "content/crafting/CraftingWindow.h"
#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"

namespace vandrel::crafting::engine {

class CraftingWindowKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    // In the order of binding.
    enum Part : std::size_t { CardViewFrame, StatFrame, BackButton, Hud, AbilityFrame, DragArea };

    CraftingWindowKBehavior();

    void SetPartView(std::size_t a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts.Set(a_part, a_view);
    }
    // The window shown; none while unbound.
    [[nodiscard]] const CraftingWindowPtr& Shown() const noexcept { return m_window; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    ui::control::engine::ChildViews<CraftingWindow, 6> m_parts;
    CraftingWindowPtr m_window;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::CraftingWindowKBehavior, "UnitCraftingWindowKBehavior")
