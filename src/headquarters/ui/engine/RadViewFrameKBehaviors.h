#pragma once
// The views of the Rad frames.
//
// RadViewFrameKBehavior: the frame's binding, then the six child views (balance label, cost
// container and label, generate container and label, generate drag button) are bound to the
// frame's children, in this order. BaseRadViewFrameKBehavior binds the same six, then the
// progress container, progress label and progress mask. Views not set are skipped; letting
// the frame go releases the frame's binding first, then the children's.

#include <cstddef>

#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "headquarters/ui/BaseRadViewFrame.h"
#include "headquarters/ui/RadViewFrame.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::ui::engine {

class RadViewFrameKBehavior
    : public control::engine::PartsView<kel::ui::engine::FrameKBehavior, RadViewFrame, 6> {
public:
    // In the order of binding.
    enum Part : std::size_t {
        RadLabel,
        CostContainer,
        CostLabel,
        GenerateContainer,
        GenerateLabel,
        GenerateDragButton
    };

    RadViewFrameKBehavior();
};

class BaseRadViewFrameKBehavior
    : public control::engine::PartsView<kel::ui::engine::FrameKBehavior, BaseRadViewFrame, 9> {
public:
    // In the order of binding: the six of RadViewFrameKBehavior, then the progress parts.
    enum Part : std::size_t {
        RadLabel,
        CostContainer,
        CostLabel,
        GenerateContainer,
        GenerateLabel,
        GenerateDragButton,
        ProgressContainer,
        ProgressRadLabel,
        ProgressMask
    };

    BaseRadViewFrameKBehavior();
};

}  // namespace vandrel::ui::engine

KEL_TYPE_NAME(vandrel::ui::engine::RadViewFrameKBehavior,
              "KEL.Game.Vandrel.UI.Engine.RadViewFrameKBehavior")
KEL_TYPE_NAME(vandrel::ui::engine::BaseRadViewFrameKBehavior,
              "KEL.Game.Vandrel.UI.Engine.BaseRadViewFrameKBehavior")
