/*
 * Ties an effect controller to its view and to one component at a time, leaving the signal wiring
 * to the derived class.
 */
#include "battlefield/mvc/effects/AbstractEffectController.h"

#include "core/basic/IResetable.h"

namespace kel::mvc::effects {

void AbstractEffectController::Own(engine::KComponentKBehavior& a_view) {
    m_targetBehavior = &a_view;
    if (!m_init) {
        // Set before init() runs, so a nested Own cannot run it twice.
        m_init = true;
        init();
    }
}

void AbstractEffectController::SetTarget(const KComponentPtr& a_component) {
    const basic::SharedOrWatched<KComponent> next(a_component.get());
    if (next == m_target) {
        return;
    }
    // Runs while m_target still holds the old component, so Target() is usable there.
    if (m_target.IsSet()) {
        disconnectFromTarget();
    }
    m_target = next;
    if (a_component != nullptr) {
        connectToTarget();
    }
}

void AbstractEffectController::ResetIt() {
    // Walks a copy, so changing the list during a reset cannot invalidate the loop.
    const std::vector<platform::Ref<platform::SceneObject>> objects = m_resetable;
    for (const platform::Ref<platform::SceneObject>& object : objects) {
        if (platform::SceneObject* live = object.Get()) {
            if (auto* resetable = live->GetBehavior<basic::IResetable>()) {
                resetable->ResetIt();
            }
        }
    }
}

void AbstractEffectController::OnDisable() {
    if (m_resetOnDisable) {
        ResetIt();
    }
}

}  // namespace kel::mvc::effects
