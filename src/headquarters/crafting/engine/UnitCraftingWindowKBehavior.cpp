/*
 * Ties the unit crafting window to views from three sources: those set from the scene, the
 * crafting window view found in the engine, and the dialog and button borrowed from their systems.
 * initComponent connects them around the window's initialisation, and RemoveComponent releases
 * them by source: borrowed views are returned, the others only unbound. The configurator comes
 * from the shared crafting controller and not from the window, so its view is released separately
 * from the window's own parts.
 */
#include "headquarters/crafting/engine/UnitCraftingWindowKBehavior.h"

#include "content/crafting/CraftingController.h"
#include "content/ui/Keys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::crafting::engine {

using kel::ui::engine::ApplyRevertDialogKBehavior;
using kel::ui::engine::BindChild;
using kel::ui::engine::ButtonKBehavior;
using kel::ui::engine::UnbindChild;

bool UnitCraftingWindowKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<UnitCraftingWindow>(a_component);
    if (m_window == nullptr) {
        return true;
    }
    BindChild(m_cameraControl.Get(), m_window->CameraControl());
    auto* crafting = CraftingController::Instance();
    if (crafting != nullptr && crafting->EquipmentFactory() != nullptr) {
        crafting->EquipmentFactory()->SetPooled(true);
    }
    m_craftingWindow = Object().GetEngine().FindObjectOfType<CraftingWindowKBehavior>();
    if (auto* view = m_craftingWindow.Get()) {
        // The found view may still show an earlier window's part, so it lets that go before taking
        // this window's.
        if (view->Window() != nullptr) {
            view->RemoveComponent();
        }
        view->SetComponent(m_window->CraftingWindow());
    }
    if (crafting != nullptr) {
        BindChild(m_unitConfigurator.Get(), crafting->UnitConfigurator());
    }
    m_window->InitUnitCraftingWindow(
        crafting != nullptr ? crafting->UnitConfigurator() : nullptr,
        crafting != nullptr ? crafting->UnitLoader() : nullptr,
        crafting != nullptr ? crafting->UnitConfigurationDB() : nullptr,
        crafting != nullptr ? crafting->DefaultUnitConfigurationDB() : nullptr,
        crafting != nullptr ? crafting->EquipmentConfigurationDB() : nullptr);

    const auto& resources = ui::Keys::Resources();
    if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
        m_saveDialog = dialogs->Retrieve<ApplyRevertDialogKBehavior>(resources.DialogApplyRevert);
        BindChild(m_saveDialog.Get(), m_window->SaveDialog());
    }
    if (auto* buttons = kel::game::ui::UIButtonSystem::Instance()) {
        // Hidden until a part is previewed, whatever the pooled view showed before.
        m_mountButton = buttons->Retrieve<ButtonKBehavior>(resources.ButtonCircle);
        kel::ui::engine::BindChildAsModel(m_mountButton.Get(), m_window->MountButton());
    }
    return true;
}

void UnitCraftingWindowKBehavior::RemoveComponent() {
    const UnitCraftingWindowPtr window = std::move(m_window);
    m_window = nullptr;
    // The window's connections end first, before the base class and the child views are released.
    if (window != nullptr) {
        window->DisconnectEstablishedConnections();
    }
    FrameKBehavior::RemoveComponent();
    // The view itself is asked whether it shows a configurator, so this step works without a
    // window and does nothing on an unbound view.
    if (auto* view = m_unitConfigurator.Get(); view != nullptr && view->Configurator() != nullptr) {
        view->RemoveComponent();
    }
    if (window != nullptr) {
        UnbindChild(m_cameraControl.Get(), window->CameraControl());
        // The view is shared, so it is released only while it still shows this window's part. If
        // window B was bound to it before window A is removed, Window() is B's, the comparison
        // fails for A, and B stays shown.
        if (auto* view = m_craftingWindow.Get();
            view != nullptr && view->Window() == window->CraftingWindow()) {
            view->RemoveComponent();
        }
    }
    m_craftingWindow = nullptr;
    if (auto* view = m_saveDialog.Get()) {
        if (window != nullptr) {
            UnbindChild(view, window->SaveDialog());
        }
        if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
            dialogs->Return(view);
        }
    }
    m_saveDialog = nullptr;
    if (auto* view = m_mountButton.Get()) {
        if (window != nullptr) {
            UnbindChild(view, window->MountButton());
        }
        if (auto* buttons = kel::game::ui::UIButtonSystem::Instance()) {
            buttons->Return(view);
        }
    }
    m_mountButton = nullptr;
}

}  // namespace vandrel::crafting::engine
