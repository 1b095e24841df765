#pragma once
// CraftingWindow: the shared layout of the crafting screens and the hero selection: a tabbed
// card browser (CardViewFrame, "CardViewFrame"), a stat header (StatFrame, "HeaderFrame"), a
// back button ("BackButton"), a HUD ("Hud"), the ability frame the screen gives at
// construction and a drag area over the 3D view ("DragArea"); plain ids. Its view lives in the
// scene "CraftingUI"; the screen that is loaded binds its own window to that view. It is here,
// beside the frames it is made of, because the hero selection is made of it as well as the
// headquarters' crafting screens.
//
// SetMode shows and hides the parts (ObjectEnabled):
//   Full       HUD, ability frame and stat frame shown
//   Statless   HUD hidden, ability frame shown, the card browser's active tab hidden (the stat
//              frame keeps its state)
//   Minimal    HUD, ability frame and stat frame hidden

#include <memory>

#include "content/ui/viewmodel/CardListFrame.h"
#include "content/ui/viewmodel/CardViewFrame.h"
#include "content/ui/viewmodel/StatFrame.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/Button.h"
#include "ui/ui/Draggable.h"

namespace vandrel::crafting {

class CraftingWindow : public kel::mvc::KComponent {
public:
    enum class ShowMode { Full = 0, Statless = 1, Minimal = 2 };

    CraftingWindow(kel::structure::Key a_id, ui::viewmodel::CardListFramePtr a_abilityFrame);

    // Keeps the mode, then shows and hides the parts as above; another value changes only the
    // mode.
    void SetMode(ShowMode a_mode);

    [[nodiscard]] ShowMode Mode() const noexcept { return m_mode; }
    [[nodiscard]] const ui::viewmodel::CardViewFramePtr& CardViewFrame() const noexcept {
        return m_cardViewFrame;
    }
    [[nodiscard]] const ui::viewmodel::StatFramePtr& StatFrame() const noexcept {
        return m_statFrame;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& BackButton() const noexcept { return m_backButton; }
    [[nodiscard]] const kel::mvc::KComponentPtr& Hud() const noexcept { return m_hud; }
    [[nodiscard]] const ui::viewmodel::CardListFramePtr& AbilityFrame() const noexcept {
        return m_abilityFrame;
    }
    [[nodiscard]] const kel::ui::DraggablePtr& DragArea() const noexcept { return m_dragArea; }

private:
    ShowMode m_mode = ShowMode::Full;
    ui::viewmodel::CardViewFramePtr m_cardViewFrame;
    ui::viewmodel::StatFramePtr m_statFrame;
    kel::ui::ButtonPtr m_backButton;
    kel::mvc::KComponentPtr m_hud;
    ui::viewmodel::CardListFramePtr m_abilityFrame;
    kel::ui::DraggablePtr m_dragArea;
};

using CraftingWindowPtr = std::shared_ptr<CraftingWindow>;

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::CraftingWindow, "KEL.Game.Vandrel.Crafting.CraftingWindow")
