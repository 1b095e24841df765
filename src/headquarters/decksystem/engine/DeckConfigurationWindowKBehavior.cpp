/*
 * Binds the deck editor to its views and places the shown units in the scene. initComponent
 * borrows two dialog views and a round button from the shared view systems, hands the crafting
 * stores to the window, binds the unit type markers to the window's slots and follows its change
 * signal. On each change onDeckChangedSlot moves the unit views to their markers. RemoveComponent
 * unbinds the markers and gives the borrowed views back.
 */
#include "headquarters/decksystem/engine/DeckConfigurationWindowKBehavior.h"

#include <utility>

#include "content/crafting/CraftingController.h"
#include "content/ui/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::decksystem::engine {

using kel::ui::engine::ApplyRevertDialogKBehavior;
using kel::ui::engine::BindChild;
using kel::ui::engine::BindChildAsModel;
using kel::ui::engine::ButtonKBehavior;
using kel::ui::engine::UnbindChild;

// Call this before the window is bound: initComponent binds the markers set by then, and
// RemoveComponent unbinds by the same indexes, so swapping markers in between would leave the old
// ones bound.
void DeckConfigurationWindowKBehavior::SetUnitTypeSlots(
    std::vector<kel::mvc::engine::KComponentKBehavior*> a_markers) {
    m_unitTypeSlots.clear();
    for (auto* marker : a_markers) {
        m_unitTypeSlots.emplace_back(marker);
    }
}

bool DeckConfigurationWindowKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!AbstractUnitConfigurationOverviewKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<DeckConfigurationWindow>(a_component);
    // For a component that is no DeckConfigurationWindow only the base binding is made, and no
    // views are borrowed.
    if (m_window == nullptr) {
        return true;
    }
    const auto& resources = ui::Keys::Resources();
    if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
        m_incompleteConfigDialog =
            dialogs->Retrieve<ApplyRevertDialogKBehavior>(resources.DialogApplyRevert);
        BindChild(m_incompleteConfigDialog.Get(), m_window->IncompleteConfigurationDialog());
        // The same resource is retrieved a second time because each dialog needs a view of its
        // own.
        m_saveDialog = dialogs->Retrieve<ApplyRevertDialogKBehavior>(resources.DialogApplyRevert);
        BindChild(m_saveDialog.Get(), m_window->SaveConfigurationDialog());
    }
    if (auto* buttons = kel::game::ui::UIButtonSystem::Instance()) {
        m_selectUnitButton = buttons->Retrieve<ButtonKBehavior>(resources.ButtonCircle);
        // The editor decides whether the button shows (hidden until a card offers a choice),
        // whatever the pooled view showed before.
        BindChildAsModel(m_selectUnitButton.Get(), m_window->SelectUnitButton());
    }
    auto* crafting = crafting::CraftingController::Instance();
    m_window->InitDeckConfiguration(crafting != nullptr ? crafting->DeckConfigurationDB() : nullptr,
                                    crafting != nullptr ? crafting->UnitConfigurationDB() : nullptr,
                                    crafting != nullptr ? crafting->UnitLoader() : nullptr,
                                    crafting != nullptr ? crafting->HeroDB() : nullptr);
    const auto& slots = m_window->FactionUnitTypeSlots();
    // Markers and slots are paired by index up to the shorter list. With five markers and three
    // slots, markers 0 to 2 are bound and markers 3 and 4 get no slot here.
    for (std::size_t j = 0; j < m_unitTypeSlots.size() && j < slots.size(); ++j) {
        BindChild(m_unitTypeSlots[j].Get(), slots[j]);
    }
    (void)m_window->Connect(
        this, kel::basic::Keys::Signal().ChangedSignal,
        kel::basic::SlotDelegate(this, &DeckConfigurationWindowKBehavior::onDeckChangedSlot));
    // The signal reports only later changes, so the units already shown are placed by a direct
    // call. The slot ignores its parameter, so null will do.
    onDeckChangedSlot(nullptr);
    return true;
}

void DeckConfigurationWindowKBehavior::onDeckChangedSlot(
    const kel::basic::BasicSignalParameterPtr&) {
    auto* crafting = crafting::CraftingController::Instance();
    if (m_window == nullptr || crafting == nullptr || crafting->UnitLoader() == nullptr) {
        return;
    }
    for (const auto& marker : m_unitTypeSlots) {
        const auto* view = marker.Get();
        // A marker without a component has no slot to ask about, such as one beyond the window's
        // slot count.
        if (view == nullptr || view->KComponent() == nullptr) {
            continue;
        }
        // The id of the component bound to the marker tells the window which slot is meant. The
        // unit view of the actor shown there, if there is one, takes over the marker's position
        // and rotation.
        const auto actor = m_window->ShownActor(view->KComponent()->Id());
        if (auto* unit = crafting->UnitLoader()->RetrieveKBehavior(actor)) {
            unit->Object().SetPosition(view->Object().Position());
            unit->Object().SetRotation(view->Object().Rotation());
        }
    }
}

void DeckConfigurationWindowKBehavior::RemoveComponent() {
    // The local pointer keeps the window and its slots alive for the unbinding below. With
    // m_window cleared, onDeckChangedSlot returns at once from here on.
    const DeckConfigurationWindowPtr window = std::move(m_window);
    m_window = nullptr;
    AbstractUnitConfigurationOverviewKBehavior::RemoveComponent();
    if (window != nullptr) {
        const auto& slots = window->FactionUnitTypeSlots();
        for (std::size_t j = 0; j < m_unitTypeSlots.size() && j < slots.size(); ++j) {
            UnbindChild(m_unitTypeSlots[j].Get(), slots[j]);
        }
    }
    if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
        for (auto* dialog : {&m_incompleteConfigDialog, &m_saveDialog}) {
            if (auto* view = dialog->Get()) {
                // The view lets go of its dialog before it is returned, so that the next user does
                // not receive it still bound to this window.
                view->RemoveComponent();
                dialogs->Return(view);
            }
        }
    }
    // A returned view may be handed to someone else, so the references are dropped; a second call
    // would otherwise unbind and return it again.
    m_incompleteConfigDialog = nullptr;
    m_saveDialog = nullptr;
    if (auto* view = m_selectUnitButton.Get()) {
        view->RemoveComponent();
        // Letting the button go does not need the button system; only the return does.
        if (auto* buttons = kel::game::ui::UIButtonSystem::Instance()) {
            buttons->Return(view);
        }
    }
    m_selectUnitButton = nullptr;
}

}  // namespace vandrel::decksystem::engine
