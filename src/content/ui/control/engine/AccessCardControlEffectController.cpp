/*
 * Narrows the selectable item controller's target and view to card types on connecting, and drops
 * both on disconnecting.
 */
#include "content/ui/control/engine/AccessCardControlEffectController.h"

namespace vandrel::ui::control::engine {

void AccessCardControlEffectController::connectToTarget() {
    SelectableItemEffectController::connectToTarget();
    m_card = dynamic_cast<AccessCardControl*>(Target());
    m_cardView = dynamic_cast<AccessCardControlKBehavior*>(TargetBehavior());
    // A view is kept only beside a card: a card view whose target is something else is dropped
    // too.
    if (m_card.Get() == nullptr) {
        m_cardView = nullptr;
    }
}

void AccessCardControlEffectController::disconnectFromTarget() {
    SelectableItemEffectController::disconnectFromTarget();
    m_card = nullptr;
    m_cardView = nullptr;
}

}  // namespace vandrel::ui::control::engine
