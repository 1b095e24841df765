#pragma once
// DeckConfigurationSceneEntry: the entry of the scene "DeckConfiguration", the deck editor.
// Load makes the scene the active one, loads the stored faction's crafting assets (with its
// heroes; units: "CraftingTemplate", "BuildCardSprite" and "TypeIcon", equipment:
// "CraftingModel"; nothing unloaded) and pushes "UnitCraftingBG" (not configured) and
// "CraftingUI" (configured), both additive. Once the asset load and "CraftingUI" have
// completed it makes the editor window ("DeckConfiguration") and binds it to the editor view
// of the scene data; the completable Load gives completes then too. Unload unbinds the window;
// Show and Hide do nothing.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/decksystem/DeckConfigurationWindow.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::decksystem {

class DeckConfigurationSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "DeckConfiguration".
    static const kel::structure::Key& kDeckConfiguration();

    [[nodiscard]] kel::structure::Key Id() const override { return kDeckConfiguration(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override;
    void Hide() override {}
    void Show() override {}

    void SetWindowView(kel::ui::engine::FrameKBehavior* a_view) {
        m_deckConfigurationWindowKBehavior = a_view;
    }
    // The editor window; none before the loads completed.
    [[nodiscard]] const DeckConfigurationWindowPtr& Window() const noexcept { return m_window; }

private:
    void onScenesLoadedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<kel::ui::engine::FrameKBehavior> m_deckConfigurationWindowKBehavior;
    DeckConfigurationWindowPtr m_window;
    std::shared_ptr<kel::basic::CompleteableCompressor> m_loading;
};

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckConfigurationSceneEntry,
              "KEL.Game.Vandrel.DeckSystem.DeckConfigurationSceneEntry")
