/*
 * Connects the engine views of a progress frame to its children, and borrows one more view for the
 * cancel dialog. The five fixed parts go through the PartsView list, while checkParts retrieves
 * the dialog view from the shared dialog system and RemoveComponent gives it back.
 */
#include "headquarters/ui/engine/ProgressBuildingFrameKBehavior.h"

#include "content/ui/Keys.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::engine {

using kel::mvc::KComponentPtr;

// The list is positional: entry 3, the progress bar, belongs to Part::Progressbar, so the enum and
// this list must change together.
ProgressBuildingFrameKBehavior::ProgressBuildingFrameKBehavior()
    : PartsView("ProgressBuildingFrame",
                {
                    [](const ProgressBuildingFrame& a_frame) -> KComponentPtr {
                        return a_frame.NameLabel();
                    },
                    [](const ProgressBuildingFrame& a_frame) -> KComponentPtr {
                        return a_frame.FinishButton();
                    },
                    [](const ProgressBuildingFrame& a_frame) -> KComponentPtr {
                        return a_frame.CancelButton();
                    },
                    [](const ProgressBuildingFrame& a_frame) -> KComponentPtr {
                        return a_frame.Progressbar();
                    },
                    [](const ProgressBuildingFrame& a_frame) -> KComponentPtr {
                        return a_frame.TimeLeftLabel();
                    },
                }) {}

void ProgressBuildingFrameKBehavior::checkParts() {
    // A view already held is kept; retrieving again would overwrite the reference needed to return
    // the first one.
    if (m_cancelDialogView.Get() != nullptr || Shown() == nullptr) {
        return;
    }
    if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
        m_cancelDialogView = dialogs->Retrieve<kel::ui::engine::ApplyRevertDialogKBehavior>(
            Keys::Resources().DialogApplyRevert);
    }
    kel::ui::engine::BindChild(m_cancelDialogView.Get(), Shown()->CancelDialog());
}

void ProgressBuildingFrameKBehavior::RemoveComponent() {
    // Read before the base call, which lets the frame go; the unbinding below still needs its
    // cancel dialog.
    const auto frame = Shown();
    PartsView::RemoveComponent();
    if (auto* view = m_cancelDialogView.Get()) {
        if (frame != nullptr) {
            kel::ui::engine::UnbindChild(view, frame->CancelDialog());
        }
        // Returned after unbinding, so the view does not go back still tied to this frame's
        // dialog.
        if (auto* dialogs = kel::game::ui::UIDialogSystem::Instance()) {
            dialogs->Return(view);
        }
    }
    // Emptied so that the next checkParts retrieves a view again.
    m_cancelDialogView = nullptr;
}

}  // namespace vandrel::ui::engine
