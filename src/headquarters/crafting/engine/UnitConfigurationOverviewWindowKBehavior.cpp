/*
 * Connects the overview window to the views it borrows from the shared dialog and button systems,
 * and takes them apart again in RemoveComponent. Binding runs from the base class over the
 * window's initialisation to the borrowed views. Unbinding first moves the window into a local, so
 * a borrowed view can still be parted from its model before it goes back. Missing controllers and
 * systems are skipped or passed on as null, and the binding still succeeds.
 */
#include "headquarters/crafting/engine/UnitConfigurationOverviewWindowKBehavior.h"

#include "content/crafting/CraftingController.h"
#include "content/ui/Keys.h"
#include "headquarters/base/BaseResourceController.h"
#include "platform/engine/SceneObject.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/ui/engine/TextInputKBehavior.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::crafting::engine {

using kel::ui::engine::ApplyRevertDialogKBehavior;
using kel::ui::engine::BindChild;
using kel::ui::engine::BindChildAsModel;
using kel::ui::engine::ButtonKBehavior;
using kel::ui::engine::UnbindChild;

bool UnitConfigurationOverviewWindowKBehavior::initComponent(
    const kel::mvc::KComponentPtr& a_component) {
    if (!AbstractUnitConfigurationOverviewKBehavior::initComponent(a_component)) {
        return false;
    }
    // A component of another type leaves m_window null. The binding still succeeds with the base
    // class's part alone, and no dialog or button is taken.
    m_window = std::dynamic_pointer_cast<UnitConfigurationOverviewWindow>(a_component);
    if (m_window == nullptr) {
        return true;
    }
    auto* crafting = CraftingController::Instance();
    // The factory is shared through the controller, and RemoveComponent leaves this setting as it
    // is; UnitCraftingWindowKBehavior turns pooling on when it binds.
    if (crafting != nullptr && crafting->EquipmentFactory() != nullptr) {
        crafting->EquipmentFactory()->SetPooled(false);
    }
    const auto* base = base::BaseResourceController::Instance();
    const auto state = base != nullptr ? base->BaseStateManager() : nullptr;
    m_window->InitUnitUnitConfigurationOverviewWindow(
        crafting != nullptr ? crafting->UnitConfigurationDB() : nullptr,
        crafting != nullptr ? crafting->DeckConfigurationDB() : nullptr,
        state != nullptr ? state->DeckStockManager() : nullptr,
        crafting != nullptr ? crafting->UnitConfigurator() : nullptr,
        crafting != nullptr ? crafting->UnitLoader() : nullptr);

    const auto& resources = ui::Keys::Resources();
    if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
        m_configurationDeleteDialog =
            dialogs->Retrieve<ApplyRevertDialogKBehavior>(resources.DialogApplyRevert);
        BindChild(m_configurationDeleteDialog.Get(), m_window->DeleteConfigurationDialog());
        m_newConfigurationDialog =
            dialogs->Retrieve<ApplyRevertDialogKBehavior>(resources.DialogTextInput);
        // This dialog takes two bindings, one for itself and one for the text field found among
        // its children, and RemoveComponent has to undo both.
        if (auto* dialog = m_newConfigurationDialog.Get()) {
            BindChild(dialog, m_window->NewConfigurationDialog());
            BindChild(
                dialog->Object().GetBehaviorInChildren<kel::ui::engine::TextInputKBehavior>(true),
                m_window->NewConfigurationDialog()->Input());
        }
    }
    // The window decides whether its buttons show (hidden until a design is chosen), whatever
    // the pooled views showed before.
    if (auto* buttons = kel::game::ui::UIButtonSystem::Instance()) {
        m_deleteButton = buttons->Retrieve<ButtonKBehavior>(resources.ButtonCircle);
        BindChildAsModel(m_deleteButton.Get(), m_window->DeleteButton());
        // The spacer is retrieved but gets no model. Its place between the delete and modify
        // retrievals matters, because the button system lays the views out in the order they are
        // taken.
        m_spacerButton = buttons->Retrieve<ButtonKBehavior>(resources.ButtonCircleSpacer);
        m_modifyButton = buttons->Retrieve<ButtonKBehavior>(resources.ButtonCircle);
        BindChildAsModel(m_modifyButton.Get(), m_window->ModifyButton());
        m_detailButton = buttons->Retrieve<ButtonKBehavior>(resources.ButtonCircle);
        BindChildAsModel(m_detailButton.Get(), m_window->DetailButton());
    }
    return true;
}

void UnitConfigurationOverviewWindowKBehavior::RemoveComponent() {
    // The local keeps the window alive after m_window is cleared, since its dialogs and buttons
    // are still needed below.
    const UnitConfigurationOverviewWindowPtr window = std::move(m_window);
    m_window = nullptr;
    AbstractUnitConfigurationOverviewKBehavior::RemoveComponent();
    auto* dialogs = kel::game::ui::UIDialogSystem::Instance();
    // Returns the view even when there is no model to unbind, and clears the reference, so a
    // second RemoveComponent finds nothing to give back.
    const auto giveDialog = [&](platform::Ref<ApplyRevertDialogKBehavior>& a_view,
                                const kel::mvc::KComponentPtr& a_dialog) {
        if (auto* view = a_view.Get()) {
            if (a_dialog != nullptr) {
                UnbindChild(view, a_dialog);
            }
            if (dialogs != nullptr) {
                dialogs->Return(view);
            }
        }
        a_view = nullptr;
    };
    auto* buttons = kel::game::ui::UIButtonSystem::Instance();
    const auto giveButton = [&](platform::Ref<ButtonKBehavior>& a_view,
                                const kel::mvc::KComponentPtr& a_button) {
        if (auto* view = a_view.Get()) {
            if (a_button != nullptr) {
                UnbindChild(view, a_button);
            }
            if (buttons != nullptr) {
                buttons->Return(view);
            }
        }
        a_view = nullptr;
    };
    // The text field goes first: giveDialog clears the reference through which the field is
    // reached and hands the dialog back to its system.
    if (window != nullptr) {
        if (auto* dialog = m_newConfigurationDialog.Get()) {
            UnbindChild(
                dialog->Object().GetBehaviorInChildren<kel::ui::engine::TextInputKBehavior>(true),
                window->NewConfigurationDialog()->Input());
        }
    }
    giveDialog(m_configurationDeleteDialog,
               window != nullptr ? window->DeleteConfigurationDialog() : nullptr);
    giveDialog(m_newConfigurationDialog,
               window != nullptr ? window->NewConfigurationDialog() : nullptr);
    giveButton(m_deleteButton, window != nullptr ? window->DeleteButton() : nullptr);
    // The spacer was bound to no model, so giveButton skips the unbinding and only returns it.
    giveButton(m_spacerButton, nullptr);
    giveButton(m_modifyButton, window != nullptr ? window->ModifyButton() : nullptr);
    giveButton(m_detailButton, window != nullptr ? window->DetailButton() : nullptr);
}

}  // namespace vandrel::crafting::engine
