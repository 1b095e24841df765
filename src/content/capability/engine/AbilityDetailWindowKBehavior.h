#pragma once
// AbilityDetailWindowKBehavior: the view of the ability detail window: the frame's binding,
// then the card view and the four text views (set in the scene data) are bound to Card,
// TypeText, CostText, EffectText and DetailText, in this order; unbinding releases them after
// the frame.

#include <cstddef>

#include "content/capability/AbilityDetailWindow.h"
#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::capability::engine {

class AbilityDetailWindowKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::FrameKBehavior, AbilityDetailWindow,
                                            5> {
public:
    // In the order of binding.
    enum Part : std::size_t { Card, TypeText, CostText, EffectText, DetailText };

    AbilityDetailWindowKBehavior();
};

}  // namespace vandrel::capability::engine

KEL_TYPE_NAME(vandrel::capability::engine::AbilityDetailWindowKBehavior,
              "KEL.Game.Vandrel.Capability.Engine.AbilityDetailWindowKBehavior")
