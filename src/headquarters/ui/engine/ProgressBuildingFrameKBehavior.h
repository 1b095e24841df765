#pragma once
// ProgressBuildingFrameKBehavior: the view of a progress frame: the frame's binding, then the
// name label, finish button, cancel button, progress bar and time-left views are bound to the
// frame's children, in this order (views not set are skipped). The cancel dialog's view is
// an apply-revert dialog taken from the dialog system ("Dialog.ApplyRevert") when the frame
// is bound and returned to it when the frame goes; without a dialog system or template the
// frame binds without one. Derived views bind their own parts after this binding.

#include <cstddef>

#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "headquarters/ui/ProgressBuildingFrame.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::ui::engine {

class ProgressBuildingFrameKBehavior
    : public control::engine::PartsView<kel::ui::engine::FrameKBehavior, ProgressBuildingFrame, 5> {
public:
    // In the order of binding.
    enum Part : std::size_t { NameLabel, FinishButton, CancelButton, Progressbar, TimeLeftLabel };

    ProgressBuildingFrameKBehavior();

    // The cancel dialog's view; none while unbound or when none could be had.
    [[nodiscard]] kel::ui::engine::ApplyRevertDialogKBehavior* CancelDialogView() const {
        return m_cancelDialogView.Get();
    }

    void RemoveComponent() override;

protected:
    void checkParts() override;

private:
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_cancelDialogView;
};

}  // namespace vandrel::ui::engine

KEL_TYPE_NAME(vandrel::ui::engine::ProgressBuildingFrameKBehavior,
              "KEL.Game.Vandrel.UI.Engine.ProgressBuildingFrameKBehavior")
