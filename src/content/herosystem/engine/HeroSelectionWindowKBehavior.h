#pragma once
// HeroSelectionWindowKBehavior: the view of the hero selection window. Binding: the detail
// view's binding; then a "Button.Circle" button view taken from the button system is bound to
// the select button, the crafting window's view of the loaded scenes (the scene "CraftingUI")
// to the window's crafting window, and the window is given the crafting controller's heroes.
// Without a button view or a crafting window view it logs the missing one and binds the rest.
// Letting the window go ends every connection the window made, releases the detail view's
// binding, lets the crafting window's view go and returns the button view to the system.

#include "content/crafting/CraftingController.h"
#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "content/herosystem/HeroSelectionWindow.h"
#include "content/herosystem/engine/HeroDetailWindowKBehavior.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace vandrel::herosystem::engine {

class HeroSelectionWindowKBehavior : public HeroDetailWindowKBehavior {
public:
    static constexpr const char* kTag = "HeroSelectionWindowKBehavior";

    HeroSelectionWindowKBehavior() = default;

    [[nodiscard]] const HeroSelectionWindowPtr& SelectionWindow() const noexcept {
        return m_heroSelectionWindow;
    }
    // The select button's view while bound; none otherwise.
    [[nodiscard]] kel::ui::engine::ButtonKBehavior* SelectButtonView() const noexcept {
        return m_selectButton.Get();
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_selectButton;
    HeroSelectionWindowPtr m_heroSelectionWindow;
    platform::Ref<crafting::CraftingController> m_craftingController;
    platform::Ref<crafting::engine::CraftingWindowKBehavior> m_craftingWindow;
};

}  // namespace vandrel::herosystem::engine

KEL_TYPE_NAME(vandrel::herosystem::engine::HeroSelectionWindowKBehavior,
              "KEL.Game.Vandrel.HeroSystem.Engine.HeroSelectionWindowKBehavior")
