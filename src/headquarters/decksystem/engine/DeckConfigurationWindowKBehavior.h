#pragma once
// DeckConfigurationWindowKBehavior: the view of the deck editor. On binding: the list screen's
// binding (the crafting window view shows the editor's crafting window); two
// "Dialog.ApplyRevert" views from the dialog system for the incomplete and the save dialog and
// a "Button.Circle" view from the button system for the select button; the editor initialised
// over the crafting controller's deck and configuration stores, unit loader and heroes; slot
// marker view j bound to slot j for every j below both counts. Whenever the editor changes,
// every unit shown in a slot takes the world position and rotation of that slot's marker.
// Letting the editor go unbinds the markers and gives the three views back to their systems.

#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "headquarters/crafting/engine/AbstractUnitConfigurationOverviewKBehavior.h"
#include "headquarters/decksystem/DeckConfigurationWindow.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"

namespace vandrel::decksystem::engine {

class DeckConfigurationWindowKBehavior
    : public crafting::engine::AbstractUnitConfigurationOverviewKBehavior {
public:
    void RemoveComponent() override;

    // The slot marker views, in slot order (scene data).
    void SetUnitTypeSlots(std::vector<kel::mvc::engine::KComponentKBehavior*> a_markers);
    [[nodiscard]] const std::vector<platform::Ref<kel::mvc::engine::KComponentKBehavior>>&
    UnitTypeSlots() const noexcept {
        return m_unitTypeSlots;
    }
    // The select button's view; none while unbound or when the button system had none.
    [[nodiscard]] kel::ui::engine::ButtonKBehavior* SelectUnitButtonView() const noexcept {
        return m_selectUnitButton.Get();
    }

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    void onDeckChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    DeckConfigurationWindowPtr m_window;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_selectUnitButton;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_saveDialog;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_incompleteConfigDialog;
    std::vector<platform::Ref<kel::mvc::engine::KComponentKBehavior>> m_unitTypeSlots;
};

}  // namespace vandrel::decksystem::engine

KEL_TYPE_NAME(vandrel::decksystem::engine::DeckConfigurationWindowKBehavior,
              "KEL.Game.Vandrel.DeckSystem.Engine.DeckConfigurationWindowKBehavior")
