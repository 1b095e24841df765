#pragma once
// AbstractUnitConfigurationOverviewKBehavior: the view of a unit configuration list screen:
// the frame's binding, then the crafting window view of the loaded "CraftingUI" scene (found
// among the loaded scenes by its type) shows the overview's CraftingWindow. Letting the
// overview go ends every connection the overview made, unbinds it and lets the crafting
// window view go, so the next crafting screen can bind its own window.

#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "core/basic/TypeName.h"
#include "headquarters/crafting/AbstractUnitConfigurationOverview.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::crafting::engine {

class AbstractUnitConfigurationOverviewKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    // The crafting window view bound; none while unbound or when no "CraftingUI" is loaded.
    [[nodiscard]] CraftingWindowKBehavior* CraftingWindowView() const noexcept {
        return m_craftingWindow.Get();
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<CraftingWindowKBehavior> m_craftingWindow;
    AbstractUnitConfigurationOverviewPtr m_overview;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::AbstractUnitConfigurationOverviewKBehavior,
              "KEL.Game.Vandrel.Crafting.Engine.AbstractUnitConfigurationOverviewKBehavior")
