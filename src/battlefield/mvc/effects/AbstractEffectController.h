#pragma once
// AbstractEffectController: the base of the effect controllers that component views carry
// (set in the editor): engine behaviours that play effects when the view's component
// changes state. The view hands itself (Own; the first call also runs init) and its
// component (SetTarget) to the controller; a controller follows at most one component,
// connecting to it (connectToTarget) and leaving it (disconnectFromTarget) as it changes.
//
// ResetIt resets the IResetable behaviour of each listed object (ResetableObjects), in
// order; with ResetOnDisable set that also happens when the controller is disabled.
//
// The view and the component are watched, not held: a pooled view's old component is not
// kept alive by its controller.

#include <utility>
#include <vector>

#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/IComponentEffectController.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::mvc::effects {

class AbstractEffectController : public basic::DefaultKObjectBehavior,
                                 public virtual engine::IComponentEffectController {
public:
    void Own(engine::KComponentKBehavior& a_view) override;
    // Nothing for the component followed now; else leaves the old one and follows the new
    // one (none: follows nothing).
    void SetTarget(const KComponentPtr& a_component) override;
    void ResetIt() override;

    // Scene values.
    void SetResetableObjects(std::vector<platform::Ref<platform::SceneObject>> a_objects) {
        m_resetable = std::move(a_objects);
    }
    void SetResetOnDisable(bool a_reset) noexcept { m_resetOnDisable = a_reset; }

    // The owning view; none before Own or once destroyed.
    [[nodiscard]] engine::KComponentKBehavior* TargetBehavior() const {
        return m_targetBehavior.Get();
    }
    // The component followed; none when none is followed or it is gone.
    [[nodiscard]] KComponent* Target() const { return m_target.Get(); }

protected:
    AbstractEffectController() = default;

    // ResetIt when ResetOnDisable is set.
    void OnDisable() override;
    // The one-time initialisation; nothing by default.
    virtual void init() {}
    virtual void connectToTarget() = 0;
    virtual void disconnectFromTarget() = 0;

private:
    std::vector<platform::Ref<platform::SceneObject>> m_resetable;
    bool m_resetOnDisable = false;
    platform::Ref<engine::KComponentKBehavior> m_targetBehavior;
    basic::SharedOrWatched<KComponent> m_target;
    bool m_init = false;
};

}  // namespace kel::mvc::effects

KEL_TYPE_NAME(kel::mvc::effects::AbstractEffectController,
              "KEL.Lib.Mvc.Effects.AbstractEffectController")
