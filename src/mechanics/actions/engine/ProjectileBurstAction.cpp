/*
 * Spreads one attack over several shots by calling the inherited fireProjectile from a routine
 * that pauses between them, so earlier projectiles may still be flying when the next is fired.
 */
#include "mechanics/actions/engine/ProjectileBurstAction.h"

#include "platform/engine/Engine.h"

namespace kel::game::actionsystem::engine {

void ProjectileBurstAction::Play() {
    if (TargetTransform() == nullptr) {
        return;
    }
    const int count = platform::Engine::Current().Random().Range(m_projectileMinMaxCount.min,
                                                                 m_projectileMinMaxCount.max);
    if (count <= 0) {
        complete();
        return;
    }
    (void)StartRoutine(burst(count));
}

platform::Routine ProjectileBurstAction::burst(int a_count) {
    for (int i = 0; i < a_count; ++i) {
        (void)fireProjectile(i == a_count - 1);
        // A count of 3 runs as fire, pause, fire, pause, fire, with a_last true for the third.
        if (i < a_count - 1) {
            co_yield platform::WaitForSeconds{m_firePause};
        }
    }
}

}  // namespace kel::game::actionsystem::engine
