#pragma once
// UnitConfigurationOverviewWindowKBehavior: the view of the unit configuration overview. On
// binding: the list screen's binding (the crafting window view shows the window's crafting
// window), the crafting controller's equipment factory stops pooling, the window is
// initialised over the crafting controller's stores, configurator and loader and the
// headquarters state's deck stock, then the views are taken and bound in this order: the
// delete dialog ("Dialog.ApplyRevert"), the name dialog ("Dialog.TextInput"), the delete
// button, a spacer ("Button.Circle.Spacer"), the modify and the detail button ("Button.Circle");
// the button system lays the buttons out in that order. Letting the window go gives all six
// views back to their systems.

#include "core/basic/TypeName.h"
#include "headquarters/crafting/UnitConfigurationOverviewWindow.h"
#include "headquarters/crafting/engine/AbstractUnitConfigurationOverviewKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"

namespace vandrel::crafting::engine {

class UnitConfigurationOverviewWindowKBehavior : public AbstractUnitConfigurationOverviewKBehavior {
public:
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    UnitConfigurationOverviewWindowPtr m_window;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_configurationDeleteDialog;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_newConfigurationDialog;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_deleteButton;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_spacerButton;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_modifyButton;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_detailButton;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::UnitConfigurationOverviewWindowKBehavior,
              "KEL.Game.Vandrel.Crafting.Engine.UnitConfigurationOverviewWindowKBehavior")
