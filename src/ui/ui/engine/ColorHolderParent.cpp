/*
 * Collects the colour holders on waking and advances the count that lets an unfilled ColorDB
 * search again.
 */
#include "ui/ui/engine/ColorHolderParent.h"

#include "platform/engine/SceneObject.h"

namespace kel::ui::engine {

void ColorHolderParent::Awake() {
    m_colorHolders.clear();
    for (ColorHolder* holder : Object().GetBehaviorsInChildren<ColorHolder>()) {
        m_colorHolders.emplace_back(holder);
    }
    ++s_wakes;
}

}  // namespace kel::ui::engine
