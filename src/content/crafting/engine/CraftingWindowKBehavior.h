#pragma once
// CraftingWindowKBehavior: the view of the shared crafting layout (CraftingWindow) in the scene
// "CraftingUI". Six child views, set in the scene data, show the window's card view frame,
// stat frame, back button, HUD, ability frame and drag area. Binding: the component view's
// binding, then, when the card view frame's or the stat frame's view is missing, the error
// "UnitCraftingWindowKBehavior {0} no Card View or Header Frame found" (the object's name,
// tagged with the type's name), then the six views, each skipped when absent. Letting the window
// go releases the view's own binding first, then the six views. The screen that is loaded binds
// its own window; the next one can bind its window once that one has let it go.

#include <cstddef>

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

    void SetPartView(Part a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts.Set(a_part, a_view);
    }
    [[nodiscard]] kel::mvc::engine::KComponentKBehavior* PartView(Part a_part) const {
        return m_parts.Get(a_part);
    }
    // The bound window; none while unbound.
    [[nodiscard]] const CraftingWindowPtr& Window() const noexcept { return m_window; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    ui::control::engine::ChildViews<crafting::CraftingWindow, 6> m_parts;
    CraftingWindowPtr m_window;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::CraftingWindowKBehavior,
              "KEL.Game.Vandrel.Crafting.Engine.CraftingWindowKBehavior")
