/*
 * Binds the tracks of a target access to the timeline's outputs once both are there, whichever
 * comes first.
 */
#include "battlefield/game/actionsystem/engine/TargetAccessAction.h"

namespace kel::game::actionsystem::engine {

void TargetAccessAction::SetTargetAccess(const IActionTargetAccess& a_target) {
    m_target = a_target.Tracks();
    if (initialized()) {
        setBindings(m_target);
    } else {
        m_bindOnInit = true;
    }
}

void TargetAccessAction::Init() {
    // Has to be read before the base Init, which sets the flag; a repeated Init therefore binds
    // nothing.
    const bool first = !initialized();
    TimelineAction::Init();
    if (first && m_bindOnInit) {
        m_bindOnInit = false;
        setBindings(m_target);
    }
}

}  // namespace kel::game::actionsystem::engine
