#pragma once
// UnitCraftingWindowKBehavior: the view of the unit crafting window. On binding: the frame's
// binding, the camera control view shows the window's CameraControl, the crafting controller's
// equipment factory pools again, the crafting window view of the loaded "CraftingUI" (found
// among the loaded scenes by its type) shows the window's CraftingWindow, the unit configurator
// view follows the crafting controller's configurator, the window is initialised over the
// crafting controller's configurator, loader and stores, and then the save dialog's view
// ("Dialog.ApplyRevert") and the mount button's ("Button.Circle") are taken from their systems
// and bound. Letting the window go ends the window's connections, unbinds the window, the unit
// configurator view, the camera control view and the crafting window view (while it still
// shows this window's), and gives the dialog and button views back to their systems.

#include "battlefield/game/unit/engine/UnitConfiguratorKBehavior.h"
#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "content/ui/control/engine/CameraCraftingControlKBehavior.h"
#include "core/basic/TypeName.h"
#include "headquarters/crafting/UnitCraftingWindow.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::crafting::engine {

class UnitCraftingWindowKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    // Scene values.
    void SetCameraControlView(ui::control::engine::CameraCraftingControlKBehavior* a_view) {
        m_cameraControl = a_view;
    }
    void SetUnitConfiguratorView(kel::game::unit::engine::UnitConfiguratorKBehavior* a_view) {
        m_unitConfigurator = a_view;
    }

    // The crafting window view bound; none while unbound or when no "CraftingUI" is loaded.
    [[nodiscard]] CraftingWindowKBehavior* CraftingWindowView() const noexcept {
        return m_craftingWindow.Get();
    }
    [[nodiscard]] kel::ui::engine::ButtonKBehavior* MountButtonView() const noexcept {
        return m_mountButton.Get();
    }
    [[nodiscard]] kel::ui::engine::ApplyRevertDialogKBehavior* SaveDialogView() const noexcept {
        return m_saveDialog.Get();
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    UnitCraftingWindowPtr m_window;
    platform::Ref<ui::control::engine::CameraCraftingControlKBehavior> m_cameraControl;
    platform::Ref<kel::game::unit::engine::UnitConfiguratorKBehavior> m_unitConfigurator;
    platform::Ref<CraftingWindowKBehavior> m_craftingWindow;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_saveDialog;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_mountButton;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::UnitCraftingWindowKBehavior,
              "KEL.Game.Vandrel.Crafting.Engine.UnitCraftingWindowKBehavior")
