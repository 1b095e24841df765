#pragma once
// RadBuyWindowKBehavior: the view of the Rad shop's window: the frame's binding, then the three
// offer views bound to the window's offers in the order 500, 1500, 3500 (views not set are
// skipped). Unbinding releases the frame, then the offer views.

#include <cstddef>

#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "headquarters/iapsytem/RadBuyWindow.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::iapsytem::engine {

class RadBuyWindowKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::FrameKBehavior, RadBuyWindow, 3> {
public:
    // In the order of binding.
    enum Part : std::size_t { Rad500, Rad1500, Rad3500 };

    RadBuyWindowKBehavior();
};

}  // namespace vandrel::iapsytem::engine

KEL_TYPE_NAME(vandrel::iapsytem::engine::RadBuyWindowKBehavior,
              "KEL.Game.Vandrel.IAPSytem.Engine.RadBuyWindowKBehavior")
