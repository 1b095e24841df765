/*
 * Builds the parts of the crafting layout under fixed ids and switches their visibility by mode.
 * The constructor creates each part except the ability frame, which the caller hands in, and
 * SetMode later enables or disables parts without rebuilding them.
 */
#include "content/crafting/CraftingWindow.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace vandrel::crafting {

using kel::basic::KObject;
using kel::structure::StaticKey;

// The mode starts as Full without SetMode being run, so the parts keep the enabled state they were
// created with.
CraftingWindow::CraftingWindow(kel::structure::Key a_id,
                               ui::viewmodel::CardListFramePtr a_abilityFrame)
    : KComponent(std::move(a_id)),
      m_cardViewFrame(KObject::Make<ui::viewmodel::CardViewFrame>(StaticKey<"CardViewFrame">())),
      m_statFrame(KObject::Make<ui::viewmodel::StatFrame>(StaticKey<"HeaderFrame">())),
      m_backButton(KObject::Make<kel::ui::Button>(StaticKey<"BackButton">())),
      m_hud(KObject::Make<kel::mvc::KComponent>(StaticKey<"Hud">())),
      m_abilityFrame(std::move(a_abilityFrame)),
      m_dragArea(KObject::Make<kel::ui::Draggable>(StaticKey<"DragArea">())) {}

void CraftingWindow::SetMode(ShowMode a_mode) {
    m_mode = a_mode;
    const auto show = [](const auto& a_part, bool a_shown) {
        // The caller may have given no ability frame, and the card browser may have no active tab;
        // either is skipped.
        if (a_part != nullptr) {
            a_part->SetObjectEnabled(a_shown);
        }
    };
    switch (a_mode) {
        case ShowMode::Full:
            show(m_hud, true);
            show(m_abilityFrame, true);
            show(m_statFrame, true);
            break;
        // The stat frame stays as the mode before left it: shown after Full, hidden after Minimal.
        case ShowMode::Statless:
            show(m_hud, false);
            show(m_abilityFrame, true);
            show(m_cardViewFrame->ActiveTabControl(), false);
            break;
        case ShowMode::Minimal:
            show(m_hud, false);
            show(m_abilityFrame, false);
            show(m_statFrame, false);
            break;
    }
}

}  // namespace vandrel::crafting
