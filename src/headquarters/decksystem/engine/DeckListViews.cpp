/*
 * Binds the views of the deck list windows to the parts of their window models and undoes it
 * again. Binding runs from base to derived: the frame first, then the list and two dialogs, then
 * the overview's buttons, building frame and two further dialogs. Dialog views are borrowed from
 * the dialog system through takeDialog and must go back through returnDialog. Each class keeps its
 * own typed window pointer, which RemoveComponent needs to reach the same parts that were bound.
 */
#include "headquarters/decksystem/engine/DeckListViews.h"

#include "content/ui/Keys.h"
#include "platform/engine/SceneObject.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/ui/engine/TextInputKBehavior.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::decksystem::engine {

using kel::ui::engine::ApplyRevertDialogKBehavior;
using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

ApplyRevertDialogKBehavior* DeckSelectionWindowKBehavior::takeDialog(
    const kel::structure::Key& a_resource, const kel::mvc::KComponentPtr& a_dialog) {
    auto* dialogs = kel::game::ui::UIDialogSystem::Instance();
    // A missing dialog is ruled out before Retrieve, so no view is taken that would have nothing
    // to show.
    if (dialogs == nullptr || a_dialog == nullptr) {
        return nullptr;
    }
    auto* view = dialogs->Retrieve<ApplyRevertDialogKBehavior>(a_resource);
    BindChild(view, a_dialog);
    return view;
}

void DeckSelectionWindowKBehavior::returnDialog(platform::Ref<ApplyRevertDialogKBehavior>& a_view,
                                                const kel::mvc::KComponentPtr& a_dialog) {
    if (auto* view = a_view.Get()) {
        // The view lets go of its dialog before the dialog system gets it back, so it is not
        // handed in while still showing this window's dialog.
        UnbindChild(view, a_dialog);
        if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
            dialogs->Return(view);
        }
    }
    // Clearing the reference makes a second call skip the block above, so a view is not returned
    // twice.
    a_view = nullptr;
}

bool DeckSelectionWindowKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<DeckSelectionWindow>(a_component);
    // A component of another type still counts as bound, but only at the frame's level: no
    // children are bound and m_window stays null, which RemoveComponent checks.
    if (m_window == nullptr) {
        return true;
    }
    BindChild(m_deckList.Get(), m_window->DeckList());
    const auto& applyRevert = ui::Keys::Resources().DialogApplyRevert;
    m_insufficientDialog = takeDialog(applyRevert, m_window->InsufficientRadDialog());
    m_finishDialog = takeDialog(applyRevert, m_window->FinishDialog());
    return true;
}

void DeckSelectionWindowKBehavior::RemoveComponent() {
    // The local pointer keeps the window alive through the base call, while m_window is already
    // null when that call runs.
    const DeckSelectionWindowPtr window = std::move(m_window);
    m_window = nullptr;
    FrameKBehavior::RemoveComponent();
    if (window != nullptr) {
        UnbindChild(m_deckList.Get(), window->DeckList());
        returnDialog(m_insufficientDialog, window->InsufficientRadDialog());
        returnDialog(m_finishDialog, window->FinishDialog());
    }
}

bool DeckOverviewWindowKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!DeckSelectionWindowKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<DeckOverviewWindow>(a_component);
    if (m_window == nullptr) {
        return true;
    }
    BindChild(m_buildButton.Get(), m_window->BuildButton());
    BindChild(m_buildCancelButton.Get(), m_window->BuildCancelButton());
    BindChild(m_newDeckButton.Get(), m_window->NewDeckButton());
    BindChild(m_deckBuildingFrame.Get(), m_window->DeckBuildingFrame());
    m_deleteConfigDialog =
        takeDialog(ui::Keys::Resources().DialogApplyRevert, m_window->DeleteConfigDialog());
    m_newConfigDialog =
        takeDialog(ui::Keys::Resources().DialogTextInput, m_window->NewConfigDialog());
    // A view exists here only if takeDialog was given a dialog, so NewConfigDialog() can be
    // dereferenced for its input.
    if (auto* dialog = m_newConfigDialog.Get()) {
        BindChild(dialog->Object().GetBehaviorInChildren<kel::ui::engine::TextInputKBehavior>(true),
                  m_window->NewConfigDialog()->Input());
    }
    return true;
}

void DeckOverviewWindowKBehavior::RemoveComponent() {
    const DeckOverviewWindowPtr window = std::move(m_window);
    m_window = nullptr;
    DeckSelectionWindowKBehavior::RemoveComponent();
    if (window == nullptr) {
        return;
    }
    UnbindChild(m_buildButton.Get(), window->BuildButton());
    UnbindChild(m_buildCancelButton.Get(), window->BuildCancelButton());
    UnbindChild(m_newDeckButton.Get(), window->NewDeckButton());
    UnbindChild(m_deckBuildingFrame.Get(), window->DeckBuildingFrame());
    // The input must be unbound before returnDialog below, which clears the reference used to find
    // it.
    if (auto* dialog = m_newConfigDialog.Get()) {
        UnbindChild(dialog->Object().GetBehaviorInChildren<kel::ui::engine::TextInputKBehavior>(true),
                    window->NewConfigDialog()->Input());
    }
    returnDialog(m_deleteConfigDialog, window->DeleteConfigDialog());
    returnDialog(m_newConfigDialog, window->NewConfigDialog());
}

}  // namespace vandrel::decksystem::engine
