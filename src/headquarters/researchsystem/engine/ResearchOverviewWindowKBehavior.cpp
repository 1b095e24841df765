/*
 * Connects the research window to its views: six parts that the PartsView base reads through a
 * list of getters, and three dialogs whose views are borrowed from the dialog system. checkParts
 * fetches the dialog views and binds them; RemoveComponent undoes this by unbinding them and
 * handing them back. The three references are the state both methods share, and an empty one means
 * that a view still has to be fetched.
 */
#include "headquarters/researchsystem/engine/ResearchOverviewWindowKBehavior.h"

#include "content/ui/Keys.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::researchsystem::engine {

using kel::mvc::KComponentPtr;
using kel::ui::engine::ApplyRevertDialogKBehavior;
using kel::ui::engine::DialogKBehavior;

// A getter's place in this list is its Part value: entry 0 reads the building frame and entry 5
// the no-entry label. Reordering the list means reordering the enum as well, or views would be
// bound to the wrong parts.
ResearchOverviewWindowKBehavior::ResearchOverviewWindowKBehavior()
    : PartsView("ResearchOverviewWindow",
                {
                    [](const ResearchOverviewWindow& a_window) -> KComponentPtr {
                        return a_window.ResearchBuildingFrame();
                    },
                    [](const ResearchOverviewWindow& a_window) -> KComponentPtr {
                        return a_window.ResearchList();
                    },
                    [](const ResearchOverviewWindow& a_window) -> KComponentPtr {
                        return a_window.TabListControl();
                    },
                    [](const ResearchOverviewWindow& a_window) -> KComponentPtr {
                        return a_window.BuildButton();
                    },
                    [](const ResearchOverviewWindow& a_window) -> KComponentPtr {
                        return a_window.CancelBuildButton();
                    },
                    [](const ResearchOverviewWindow& a_window) -> KComponentPtr {
                        return a_window.NoEntryLabel();
                    },
                }) {}

void ResearchOverviewWindowKBehavior::checkParts() {
    const auto& window = Shown();
    auto* dialogs = kel::game::ui::UIDialogSystem::Instance();
    if (window == nullptr || dialogs == nullptr) {
        return;
    }
    const auto& resources = ui::Keys::Resources();
    // A view already held is kept, so a repeated call does not fetch a second one and lose track
    // of the first. The binding below runs again on each call.
    if (m_detailDialog.Get() == nullptr) {
        m_detailDialog = dialogs->Retrieve<DialogKBehavior>(resources.DialogOkay);
    }
    if (m_finishDialog.Get() == nullptr) {
        m_finishDialog = dialogs->Retrieve<ApplyRevertDialogKBehavior>(resources.DialogApplyRevert);
    }
    if (m_insufficientDialog.Get() == nullptr) {
        m_insufficientDialog =
            dialogs->Retrieve<ApplyRevertDialogKBehavior>(resources.DialogApplyRevert);
    }
    kel::ui::engine::BindChild(m_detailDialog.Get(), window->DetailDialog());
    kel::ui::engine::BindChild(m_finishDialog.Get(), window->FinishDialog());
    kel::ui::engine::BindChild(m_insufficientDialog.Get(), window->InsufficientRadDialog());
}

void ResearchOverviewWindowKBehavior::RemoveComponent() {
    // Copied before the base class removes its component, so the window's dialogs can still be
    // reached for the unbinding that follows.
    const auto window = Shown();
    PartsView::RemoveComponent();
    auto* dialogs = kel::game::ui::UIDialogSystem::Instance();
    const auto give = [&](DialogKBehavior* a_view, const kel::mvc::KComponentPtr& a_dialog) {
        if (a_view == nullptr) {
            return;
        }
        // Unbinding comes before the return, so the dialog system does not get back a view still
        // tied to this window's dialog.
        if (window != nullptr) {
            kel::ui::engine::UnbindChild(a_view, a_dialog);
        }
        if (dialogs != nullptr) {
            dialogs->Return(a_view);
        }
    };
    give(m_detailDialog.Get(), window != nullptr ? window->DetailDialog() : nullptr);
    give(m_finishDialog.Get(), window != nullptr ? window->FinishDialog() : nullptr);
    give(m_insufficientDialog.Get(), window != nullptr ? window->InsufficientRadDialog() : nullptr);
    // Emptied so that a later checkParts fetches views again instead of binding ones already
    // handed back.
    m_detailDialog = nullptr;
    m_finishDialog = nullptr;
    m_insufficientDialog = nullptr;
}

}  // namespace vandrel::researchsystem::engine
