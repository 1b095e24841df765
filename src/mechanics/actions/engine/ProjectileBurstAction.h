#pragma once
// ProjectileBurstAction: a burst of shots. Play draws the shot count from the engine's random
// source, uniformly in [min, max) of ProjectileMinMaxCount (min when max is not above it), and
// fires that many projectiles FirePause seconds apart, each emitting "Start" when fired and
// "Step" when it lands; the landing of the shot fired last also completes the action.
//
// A count of 0 or less fires nothing and completes at once (it would otherwise hang the
// attack that waits for it). Without a target place nothing is fired and the action does not
// complete.

#include "core/basic/TypeName.h"
#include "mechanics/actions/engine/ProjectileAction.h"
#include "platform/engine/Routine.h"

namespace kel::game::actionsystem::engine {

// (min, max) of a burst's shot count.
struct IntMinMax {
    int min = 1;
    int max = 1;
};

class ProjectileBurstAction : public ProjectileAction {
public:
    // Fires the burst (see the class comment).
    void Play() override;

    // Scene values.
    void SetProjectileMinMaxCount(IntMinMax a_minMax) noexcept {
        m_projectileMinMaxCount = a_minMax;
    }
    // Seconds between two shots.
    void SetFirePause(float a_pause) noexcept { m_firePause = a_pause; }

private:
    platform::Routine burst(int a_count);

    IntMinMax m_projectileMinMaxCount;
    float m_firePause = 0.0F;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ProjectileBurstAction,
              "KEL.Lib.Game.ActionSystem.Engine.ProjectileBurstAction")
