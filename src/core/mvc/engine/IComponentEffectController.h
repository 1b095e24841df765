#pragma once
// IComponentEffectController: what a component view asks of the effect controller set on
// it in the editor: to be owned by the view, to follow the component the view binds, and
// to go back to its starting state when the view lets its component go. The effect
// controllers of the battlefield and UI layers implement it.

#include "core/basic/IResetable.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"

namespace kel::mvc::engine {

class KComponentKBehavior;

class IComponentEffectController : public virtual basic::IResetable {
public:
    // Remembers the owning view (the first call also initialises the controller).
    virtual void Own(KComponentKBehavior& a_view) = 0;
    // Follows the component from now on (none: follows nothing).
    virtual void SetTarget(const KComponentPtr& a_component) = 0;
};

}  // namespace kel::mvc::engine

KEL_TYPE_NAME(kel::mvc::engine::IComponentEffectController,
              "KEL.Lib.Mvc.Engine.IComponentEffectController")
