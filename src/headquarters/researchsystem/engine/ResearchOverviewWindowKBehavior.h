#pragma once
// ResearchOverviewWindowKBehavior: the view of the research screen's window: the frame's
// binding, then the building frame, research list, tab list, build button, cancel-build button
// and no-entry label views bound to the window's parts, in this order (views not set are
// skipped). The dialogs' views come from the dialog system when the window is bound: a view of
// "Dialog.Ok" for the detail dialog and two of "Dialog.ApplyRevert" for the finish and the
// insufficient-Rad dialogs (without a dialog system or template the window binds without them);
// when the window goes, they are unbound and all three returned.

#include <cstddef>

#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "headquarters/researchsystem/ResearchOverviewWindow.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::researchsystem::engine {

class ResearchOverviewWindowKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::FrameKBehavior, ResearchOverviewWindow,
                                            6> {
public:
    // In the order of binding.
    enum Part : std::size_t {
        ResearchBuildingFrame,
        ResearchList,
        TabListControl,
        BuildButton,
        CancelBuildButton,
        NoEntryLabel
    };

    ResearchOverviewWindowKBehavior();

    [[nodiscard]] kel::ui::engine::DialogKBehavior* DetailDialogView() const {
        return m_detailDialog.Get();
    }
    [[nodiscard]] kel::ui::engine::ApplyRevertDialogKBehavior* FinishDialogView() const {
        return m_finishDialog.Get();
    }
    [[nodiscard]] kel::ui::engine::ApplyRevertDialogKBehavior* InsufficientDialogView() const {
        return m_insufficientDialog.Get();
    }

    void RemoveComponent() override;

protected:
    void checkParts() override;

private:
    platform::Ref<kel::ui::engine::DialogKBehavior> m_detailDialog;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_finishDialog;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_insufficientDialog;
};

}  // namespace vandrel::researchsystem::engine

KEL_TYPE_NAME(vandrel::researchsystem::engine::ResearchOverviewWindowKBehavior,
              "KEL.Game.Vandrel.ResearchSystem.Engine.ResearchOverviewWindowKBehavior")
