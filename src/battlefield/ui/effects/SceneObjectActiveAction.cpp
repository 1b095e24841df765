/*
 * Switches first and completes after, so a lost target never holds up the completion.
 */
#include "battlefield/ui/effects/SceneObjectActiveAction.h"

namespace kel::ui::effects {

void SceneObjectActiveAction::Play() {
    if (platform::SceneObject* target = m_target.Get()) {
        target->SetActive(m_targetState);
    }
    complete();
}

}  // namespace kel::ui::effects
