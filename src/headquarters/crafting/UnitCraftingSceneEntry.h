#pragma once
// UnitCraftingSceneEntry: the entry of the scene "UnitCrafting". Load makes the scene the
// active one and takes what the overview handed over: the live unit under "TransferredActor"
// (with its design), else the design under "TransferedConfiguration" (a stored design, or a
// new one to start from the type's default design). It loads the design's unit type's
// crafting assets (units: "CraftingTemplate" and "TypeIcon", equipment: "CraftingModel" and
// "CraftingCardSprite"; nothing unloaded) and pushes "UnitCraftingBG" (not configured) and
// "CraftingUI" (configured), both additive. Once the assets and "CraftingUI" are loaded it
// makes the window (its id the name of the window view's scene object), binds it to the
// window view and crafts: the handed-over unit, else a live unit of the stored design, else
// the new design. The completable Load gives completes then too. Unload unbinds the window;
// Show and Hide do nothing.

#include <memory>

#include "battlefield/game/configuration/AbstractUnitConfiguration.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/crafting/UnitCraftingWindow.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::crafting {

class UnitCraftingSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "UnitCrafting".
    static const kel::structure::Key& kUnitCrafting();

    [[nodiscard]] kel::structure::Key Id() const override { return kUnitCrafting(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override;
    void Hide() override {}
    void Show() override {}

    void SetWindowView(kel::ui::engine::FrameKBehavior* a_view) {
        m_unitCraftingWindowKBehavior = a_view;
    }
    // The window; none before the loads completed.
    [[nodiscard]] const UnitCraftingWindowPtr& Window() const noexcept {
        return m_unitCraftingWindow;
    }

private:
    void onScenesLoadedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<kel::ui::engine::FrameKBehavior> m_unitCraftingWindowKBehavior;
    UnitCraftingWindowPtr m_unitCraftingWindow;
    std::shared_ptr<kel::game::configuration::AbstractUnitConfiguration> m_unitConfiguration;
    kel::game::unit::ActorPtr m_unit;
    std::shared_ptr<kel::basic::CompleteableCompressor> m_loading;
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::UnitCraftingSceneEntry,
              "KEL.Game.Vandrel.Crafting.UnitCraftingSceneEntry")
