#pragma once
// UnitConfigurationOverviewSceneEntry: the entry of the scene "UnitConfigurationOverview". Load
// makes the scene the active one, loads the stored faction's crafting assets (with its heroes;
// units: "CraftingTemplate" and "TypeIcon", equipment: "CraftingModel"; nothing unloaded),
// pushes "UnitCraftingBG" (not configured) and "CraftingUI" (configured), both additive, and
// builds the headquarters state. Once all of them have completed it makes the window (its id
// the name of the window view's scene object) and binds it to the window view of the scene
// data. The completable Load gives completes then too. Unload unbinds the window; Show and
// Hide do nothing.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/crafting/UnitConfigurationOverviewWindow.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::crafting {

class UnitConfigurationOverviewSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "UnitConfigurationOverview".
    static const kel::structure::Key& kUnitConfigurationOverview();

    [[nodiscard]] kel::structure::Key Id() const override { return kUnitConfigurationOverview(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override;
    void Hide() override {}
    void Show() override {}

    void SetWindowView(kel::ui::engine::FrameKBehavior* a_view) {
        m_unitConfigurationOverviewWindowKBehavior = a_view;
    }
    // The window; none before the loads completed.
    [[nodiscard]] const UnitConfigurationOverviewWindowPtr& Window() const noexcept {
        return m_unitConfigurationOverviewWindow;
    }

private:
    void onScenesLoadedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<kel::ui::engine::FrameKBehavior> m_unitConfigurationOverviewWindowKBehavior;
    UnitConfigurationOverviewWindowPtr m_unitConfigurationOverviewWindow;
    std::shared_ptr<kel::basic::CompleteableCompressor> m_loading;
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::UnitConfigurationOverviewSceneEntry,
              "KEL.Game.Vandrel.Crafting.UnitConfigurationOverviewSceneEntry")
