/*
 * Ends effects early and sets their pace: speed 2 with a fixed step of 0.02 seconds gives 0.04 a
 * step.
 */
#include "battlefield/ui/effects/EffectAction.h"

#include "platform/engine/Engine.h"

namespace kel::ui::effects {

void EffectAction::Stop() {
    StopAllRoutines();
    complete();
}

float EffectAction::stepLength() const {
    return m_speed * GetEngine().Time().FixedDeltaTime();
}

}  // namespace kel::ui::effects
